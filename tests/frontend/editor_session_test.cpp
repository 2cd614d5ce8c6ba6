// A whole editor session from the title screen's button through the real
// track loop, on a program folder whose world database is a copy: the
// editor reads the world but never writes it, even when a test drive on a
// career circuit beat its lap record.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/user_folders.hpp"
#include "quick_race_fixture.hpp"
#include "race/car.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "race/track_loop.hpp"

namespace {

namespace fs = std::filesystem;

// Reads the file whole and in binary, so two results compare byte for byte. A file that can't be
// opened reads as an empty string, which is why the test first asserts that the world's bytes
// aren't empty.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary program folder holds a real copy of Database and links to everything else in the
// build's data. A write to the world therefore lands in the copy, where the test can see it, and
// not in the data other tests read.
class EditorSessionTest : public QuickRaceTest {
  protected:
    void SetUp() override {
        QuickRaceTest::SetUp();
        const fs::path built = fs::path(KORVANTA_BINARY_DIR) / "data";
        for (const auto& entry : fs::directory_iterator(built)) {
            const fs::path target = fs::path(program.path()) / entry.path().filename();
            if (entry.path().filename() == "Database") {
                fs::copy(entry.path(), target, fs::copy_options::recursive);
            } else {
                // A write through one of these links would reach the build's own data, so an entry
                // that a session may change must be copied as Database is.
                fs::create_symlink(entry.path(), target);
            }
        }
        ASSERT_TRUE(platform::ChangeFolder(program.path()));
        core::InstallTracks(core::App().saveloc);
        race::Race().CurrentTrack = race::TTrack::Create();
        // The clock moves only when the test moves it. The hook adds 20 a frame, the same number
        // as UpdateInterval, so the session doesn't depend on the speed of the machine.
        platform::UseManualClock(100000);
        core::App().UpdateInterval = 20;
    }
    void TearDown() override {
        // The frame hook holds references to locals of the test body, which are gone by now, so
        // the loop state that owns it is dropped first.
        race::TrackLoop() = race::TrackLoopState{};
        core::SetTextFieldColourRefresh([] {});
        race::Race().CurrentTrack.reset();
        QuickRaceTest::TearDown();
    }

    TempFolder program;
};

TEST_F(EditorSessionTest, TheWorldDatabaseIsUntouchedByASessionThatBeatARecord) {
    const std::string world = program / "Database/KVTA.db";
    const std::string before = Bytes(world);
    ASSERT_FALSE(before.empty());
    // Return answers whatever message box the session opens, since nobody is there to close it.
    core::SetTextFieldColourRefresh([] {
        if (core::App().MessageBoxOpen != 0) platform::PushKeyPress(SDL_SCANCODE_RETURN);
    });
    core::GadgetHandles& g = core::Gadgets();
    int frame = 0;
    // The session is a script keyed by frame number. Input queued in one frame is checked some
    // frames later: the load asked for in frame 2 shows as track 1 in frame 4. A failed ASSERT
    // leaves only this hook, not the test, and the loop runs on.
    race::TrackLoop().after_frame = [&] {
        platform::AdvanceManualClock(20);
        race::TTrack& track = *race::Race().CurrentTrack;
        switch (++frame) {
            case 1: {
                EXPECT_EQ(track.mode, race::kModeEditorMenu);
                EXPECT_EQ(track.racestatus, race::kRaceRunning);
                EXPECT_EQ(track.editing, 1);
                EXPECT_EQ(track.totallaps, 1000);
                EXPECT_EQ(g.pan_editorsavetrack_txt_name->GetText(), "NewTrack");
                EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_editor");
                ASSERT_TRUE(race::TCar::list);
                EXPECT_EQ(race::TCar::list->size(), 20u) << "a car for every seated driver";
                const race::TCar::Ref human = race::TCar::SelectHumanCar();
                ASSERT_TRUE(human);
                EXPECT_EQ(human->mydriver->id, 1);
                break;
            }
            case 2:
                // The row is selected before the button's event is queued, as the load takes its
                // track from the table.
                g.pan_editorloadtrack_tbl_load->SelectItem(0);
                toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, g.pan_editorloadtrack_btn_loadtrack, 0,
                                         0, 0);
                break;
            case 4:
                EXPECT_EQ(track.id, 1) << "the first career circuit";
                toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, g.pan_editorcontinue_btn_continue, 0,
                                         0, 0);
                break;
            case 6:
                EXPECT_EQ(track.mode, race::kModeEditing);
                platform::PushKeyPress(SDL_SCANCODE_E);
                break;
            case 40: {
                EXPECT_EQ(track.mode, race::kModeDriving);
                // What a lap under the record leaves behind.
                track.laprecord = 1000;
                track.lapholder = 1;
                race::TCar::SelectHumanCar()->bestlaptime = 1000;
                platform::PushKeyPress(SDL_SCANCODE_ESCAPE);
                break;
            }
            case 42:
                platform::PushKeyPress(SDL_SCANCODE_ESCAPE);
                break;
            case 44:
                EXPECT_EQ(track.mode, race::kModeEditorMenu);
                toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, g.pan_editorexit_btn_exit, 0, 0, 0);
                break;
            // An expectation that fails doesn't stop the loop, so a session that missed its exit
            // in frame 44 is reported here and asked to leave once more.
            case 200:
                ADD_FAILURE() << "the editor did not end";
                toolkit::zim_CreateEvent(toolkit::EVENT_GADGET_SELECT, g.pan_editorexit_btn_exit, 0, 0, 0);
                break;
            default:
                break;
        }
    };
    // The whole session runs inside this call. The frame count afterwards shows that the script
    // got as far as its exit step.
    Select(g.pan_start_btn_editor);
    EXPECT_GE(frame, 44);
    EXPECT_EQ(race::Race().CurrentTrack->mode, race::kModeNoSession);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both databases on a failure.
    EXPECT_TRUE(Bytes(world) == before) << "the world database changed";
}

}  // namespace
