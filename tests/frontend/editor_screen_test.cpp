// The circuit editor's menu screen on a temporary user folder: saving and
// loading circuits, the names it refuses, deleting, the tracing picture and
// the text fields' colours.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/message_box.hpp"
#include "frontend/editor_screen.hpp"
#include "quick_race_fixture.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "toolkit/colour_helpers.hpp"

namespace {

namespace fs = std::filesystem;

// Gives each test an emptied circuit folder and a new track in the editor's menu mode. The
// text-field colour refresh is borrowed as a hook that runs while a message box is open, so a box
// raised inside Select can be answered before Select returns.
class EditorScreenTest : public QuickRaceTest {
  protected:
    void SetUp() override {
        QuickRaceTest::SetUp();
        // Only the circuits a test writes.
        for (const auto& entry : fs::directory_iterator(folder / "Tracks")) fs::remove_all(entry.path());
        // Track() dereferences this pointer, so the track has to exist before the lines below and
        // before the screen is set up.
        race::Race().CurrentTrack = std::make_unique<race::TTrack>();
        Track().mode = race::kModeEditorMenu;
        Track().editing = 1;
        core::SetTextFieldColourRefresh([this] { AnswerBoxes(); });
        frontend::SetUpScreen_Editor();
    }
    void TearDown() override {
        // The hook set in SetUp captures this fixture, so it is replaced before the fixture goes
        // away.
        core::SetTextFieldColourRefresh([] { frontend::UpdateTextFieldColours(); });
        race::Race().CurrentTrack.reset();
        QuickRaceTest::TearDown();
    }

    static race::TTrack& Track() { return *race::Race().CurrentTrack; }
    static core::GadgetHandles& G() { return core::Gadgets(); }

    // Each box shown is noted once and answered: Enter (its first button)
    // unless the test asks for Escape.
    void AnswerBoxes() {
        // The hook runs repeatedly during one box. answered_ stays set until a call finds no box
        // open, so each box is noted once and gets a single key press.
        if (core::App().MessageBoxOpen == 0) {
            answered_ = false;
            return;
        }
        if (answered_) return;
        answered_ = true;
        boxes_.push_back(G().pan_messageboxfore_lbl_Description->GetText());
        platform::PushKeyPress(declineBoxes_ ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_RETURN);
    }
    // Builds the expected text from the locale entry, putting item in place of $item, so the tests
    // do not repeat the wording.
    static std::string BoxText(const char* key, const std::string& item) {
        return core::ReplaceAll(support::GetLocaleText(key), "$item", item);
    }

    // Goes through the name field and the button as a player does, so the screen's own checks of
    // the name take part.
    int Save(const std::string& name) {
        G().pan_editorsavetrack_txt_name->SetText(name);
        return Select(G().pan_editorsavetrack_btn_savetrack);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        const toolkit::zim_TTable& table = *G().pan_editorloadtrack_tbl_load;
        for (int row = 0; row < table.CountItems(); ++row) names.push_back(table.GetText(row, 0));
        return names;
    }
    // Every file of the user folder, which holds the circuit folder: a name
    // that escaped it would show.
    std::set<std::string> FilesAround() const {
        // The recursive walk yields folders as well as files, so a stray folder would show too.
        // The set is sorted, which makes two snapshots comparable whatever order the disk gives.
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
            files.insert(entry.path().string());
        return files;
    }

    std::vector<std::string> boxes_;
    bool answered_ = false;
    bool declineBoxes_ = false;
};

// A small circuit made through the editor's own operations.
void BuildCircuit(race::TTrack& track) {
    // Two tiles are needed because the one placed below is number 1.
    for (int id : {0, 1}) {
        race::TTile tile;
        tile.id = id;
        tile.img = platform::CreateImage(256, 256);
        track.tileset.tracktile_array.push_back(tile);
    }
    // Fills the target cell beforehand, so the test can tell that placing a tile replaces what was
    // there.
    track.tile_level[1][3][2] = race::TTileData{4, 90, -1, -1};
    track.editlevel = 2;
    race::Race().SelectedTile = 1;
    // With the view's corner at -512, -256 the mouse at 300, 300 lies at 812, 556 on the circuit.
    // Divided by the tile size of 256 that is cell 3, 2, and edit level 2 is index 1: the cell
    // filled above.
    race::Race().view = race::TrackView{-512, -256, -512, -256};
    track.tilesize = 256;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 300;
    move.motion.y = 300;
    SDL_PushEvent(&move);
    // The motion event has to be polled before anything is placed, because the placing takes its
    // position from the mouse.
    platform::PollSystem();
    track.currentrot = 180;
    track.PlaceTile();
    track.PlaceWayline();
    track.PlaceWayline();
    track.PlaceWayPoint(track.l_waypoints);
    track.PlaceWayPoint(track.l_pitwaypoints);
    track.PlaceWayPoint(track.l_wallpoints);
    track.l_objects.push_back({0, 45, 900, 700});
}

TEST_F(EditorScreenTest, ABuiltCircuitSavesListsAndLoadsBackEqual) {
    BuildCircuit(Track());
    // The copy keeps just the TrackLayout part of the track, the part that saving and loading must
    // preserve; mode and editing state stay out of the comparison.
    const race::TrackLayout built = Track();
    EXPECT_EQ(built.tile_level[1][3][2], (race::TTileData{1, 180, -1, -1}))
        << "the placement replaced the tile";
    // An empty file, which cannot be read as a circuit. Its name sorts after 00Loop, so it becomes
    // row 1 for the failed load further down.
    std::ofstream(folder / "Tracks/Zeta.trk") << "";
    Save("00Loop");
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(fs::is_regular_file(folder / "Tracks/00Loop.trk"));
    ASSERT_EQ(Listed().front(), "00Loop");
    EXPECT_EQ(G().pan_editorloadtrack_tbl_load->SelectedItem(), 0);

    // Clears the layout alone, and the field gets another name, so both the circuit and the name
    // checked next must come from the load.
    static_cast<race::TrackLayout&>(Track()) = race::TrackLayout{};
    G().pan_editorsavetrack_txt_name->SetText("Other");
    Select(G().pan_editorloadtrack_btn_loadtrack);
    EXPECT_TRUE(static_cast<const race::TrackLayout&>(Track()) == built);
    EXPECT_EQ(G().pan_editorsavetrack_txt_name->GetText(), "00Loop");

    // An unreadable circuit is reported and the circuit stays.
    G().pan_editorloadtrack_tbl_load->SelectItem(1);
    Select(G().pan_editorloadtrack_btn_loadtrack);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], BoxText("CMESSAGE_TRACKUNREADABLE", "Zeta.trk"));
    EXPECT_TRUE(static_cast<const race::TrackLayout&>(Track()) == built);
    EXPECT_EQ(G().pan_editorsavetrack_txt_name->GetText(), "00Loop");
}

TEST_F(EditorScreenTest, NamesBecomeFilesOfTheCircuitFolderOrAreRefused) {
    struct Name {
        std::string typed, file, field;
    };
    // An empty name becomes a numbered one. A typed .trk is not doubled, but the match is
    // case-sensitive: Oval.TRK counts as a plain name and gets .trk added.
    for (const Name& name : std::vector<Name>{{"", "Track_0.trk", "Track_0"},
                                              {"Oval.trk", "Oval.trk", "Oval"},
                                              {"Oval.TRK", "Oval.TRK.trk", "Oval.TRK"}}) {
        Save(name.typed);
        EXPECT_TRUE(fs::is_regular_file(folder / ("Tracks/" + name.file))) << name.typed;
        EXPECT_EQ(G().pan_editorsavetrack_txt_name->GetText(), name.field);
    }
    EXPECT_TRUE(boxes_.empty());
    // Taken after the accepted saves, so any difference later comes from a refused name.
    const std::set<std::string> before = FilesAround();
    const std::vector<std::string> refused = {".trk",    ".",    "..",         "../Out",  "a/b",
                                              "..\\Out", "a\\b", "Two\nLines", "Tab\tbed"};
    for (const std::string& name : refused) Save(name);
    // One box for each refused name in the same order, so box 3 belongs to "../Out". Box 0 has an
    // empty item: ".trk" without its ending leaves nothing, and unlike an empty field it gets no
    // numbered name.
    ASSERT_EQ(boxes_.size(), refused.size());
    EXPECT_EQ(boxes_[0], BoxText("CMESSAGE_TRACKNOTSAVED", ""));
    EXPECT_EQ(boxes_[3], BoxText("CMESSAGE_TRACKNOTSAVED", "../Out"));
    EXPECT_EQ(FilesAround(), before) << "a refused name wrote a file";
}

TEST_F(EditorScreenTest, ASaveOverACircuitSpeltOtherwiseAsksFirst) {
    std::ofstream(folder / "Tracks/01_Australia.trk") << "kept";
    declineBoxes_ = true;
    Save("01_australia");
    ASSERT_EQ(boxes_.size(), 1u);
    // The question names the file as it is spelt on disk, not as it was typed.
    EXPECT_EQ(boxes_[0], BoxText("CMESSAGE_REPLACETRACK", "01_Australia.trk"));
    std::ifstream kept(folder / "Tracks/01_Australia.trk");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    // Fills the list from the folder again, so a second file under the typed spelling would appear
    // in it.
    frontend::EditorFillTrackList();
    EXPECT_EQ(Listed(), std::vector<std::string>{"01_Australia"});

    // Yes replaces that file, under its own spelling.
    declineBoxes_ = false;
    Save("01_australia");
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(Listed(), std::vector<std::string>{"01_Australia"});
    // The old content "kept" is 4 bytes long, so a larger file shows that the circuit was really
    // written.
    EXPECT_GT(fs::file_size(folder / "Tracks/01_Australia.trk"), 4u);
}

TEST_F(EditorScreenTest, OnlyListedCircuitsAreDeletedAfterTheQuestion) {
    std::ofstream(folder / "Tracks/Upper.TRK") << "";
    Save("Only");
    ASSERT_EQ(Listed(), std::vector<std::string>{"Only"}) << "a .TRK file is no circuit";
    // The first question is answered No and must leave the file; the second, answered Yes, is box
    // 1 below.
    declineBoxes_ = true;
    Select(G().pan_editorloadtrack_btn_deletetrack);
    EXPECT_TRUE(fs::exists(folder / "Tracks/Only.trk"));
    declineBoxes_ = false;
    Select(G().pan_editorloadtrack_btn_deletetrack);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1], BoxText("CMESSAGE_DELETE", "Only"));
    EXPECT_FALSE(fs::exists(folder / "Tracks/Only.trk"));
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(fs::exists(folder / "Tracks/Upper.TRK"));

    // With nothing listed, load and delete do nothing.
    BuildCircuit(Track());
    // A filled layout is compared before and after, since an unwanted load could go unnoticed on
    // an empty one.
    const race::TrackLayout built = Track();
    Select(G().pan_editorloadtrack_btn_loadtrack);
    Select(G().pan_editorloadtrack_btn_deletetrack);
    EXPECT_EQ(boxes_.size(), 2u);
    EXPECT_TRUE(static_cast<const race::TrackLayout&>(Track()) == built);
}

TEST_F(EditorScreenTest, TheTracingPictureShowsOnlyInTheEditor) {
    fs::copy_file(program_folder_ + "/Media/Interface/Tyre_Dry.png", folder / "Tracks/Trace.png");
    toolkit::zim_TCheckBox& box = *G().pan_editortrackmap_chk_map;
    toolkit::zim_TTextField& name = *G().pan_editortrackmap_txt_name;
    // No picture is loaded yet, so a missing file must leave the track without one.
    name.SetText("Missing.png");
    box.SetState(1);
    frontend::EditorLoadBackground();
    EXPECT_FALSE(Track().img) << "no such file";
    name.SetText("Trace.png");
    frontend::EditorLoadBackground();
    ASSERT_TRUE(Track().img);
    // A picture is loaded by now, and names that carry a path or point to a parent folder must not
    // take it away.
    for (const char* outside : {"../Trace.png", "..", "Tracks/Trace.png"}) {
        name.SetText(outside);
        frontend::EditorLoadBackground();
        EXPECT_TRUE(Track().img) << outside;
    }
    box.SetState(0);
    frontend::EditorLoadBackground();
    EXPECT_FALSE(Track().img);

    // The picture is loaded once more so that its absence after the exit is the exit's doing.
    // Leaving also unticks the box and ends the editing state.
    name.SetText("Trace.png");
    box.SetState(1);
    frontend::EditorLoadBackground();
    ASSERT_TRUE(Track().img);
    EXPECT_EQ(Select(G().pan_editorexit_btn_exit), 1);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], BoxText("CMESSAGE_QUITEDITOR", ""));
    EXPECT_FALSE(Track().img);
    EXPECT_EQ(box.GetState(), 0);
    EXPECT_EQ(Track().editing, 0);
    EXPECT_EQ(Track().mode, race::kModeNoSession);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
}

// The three fields belong to different panels, and the one in input mode must be red while the
// others stay grey. Its mode is set directly, so it is put back to idle at the end.
TEST_F(EditorScreenTest, TheFieldTakingTypingIsRed) {
    toolkit::zim_TTextField* fields[] = {G().pan_editorsavetrack_txt_name, G().pan_editortrackmap_txt_name,
                                         G().pan_newplayer_txt_name};
    fields[1]->gMode = toolkit::zim_TTextField::INPUT_MODE;
    frontend::UpdateTextFieldColours();
    EXPECT_EQ(fields[0]->gColour, (toolkit::Colour{200, 200, 200}));
    EXPECT_EQ(fields[1]->gColour, (toolkit::Colour{255, 0, 0}));
    EXPECT_EQ(fields[2]->gColour, (toolkit::Colour{200, 200, 200}));
    fields[1]->gMode = toolkit::zim_TTextField::IDLE_MODE;
}

}  // namespace
