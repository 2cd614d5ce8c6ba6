// The session starters with the game's interface and a copy of the world
// database: practice and qualifying of a career, and one whole quick race
// through the track loop on a manual clock (the player's car runs dry after
// the start, the results show while the others finish, the race comes to
// rest and the title screen follows; the circuit's records only improve).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "career/career_database.hpp"
#include "career/career_test_db.hpp"
#include "common/temp_folder.hpp"
#include "core/dispatch.hpp"
#include "core/gadget_handles.hpp"
#include "core/game_interface_fixture.hpp"
#include "race/car.hpp"
#include "race/session_starters.hpp"
#include "race/track.hpp"
#include "session_fixture.hpp"
#include "toolkit/gui_functions.hpp"

namespace race {
namespace {

using namespace race::test;

// Runs the real session starters against a temporary save folder with one circuit file and a copy
// of the world database. StartRace, StartPractice and StartQualifying return only when their loop
// has ended, so the tests work from inside through the after_frame hook: it advances the manual
// clock, records the state and ends the session by setting the mode to kModeNoSession. Message
// boxes are answered from the text-field refresh callback, which runs while a box is open.
constexpr int kCircuit = 5;
constexpr const char* kCircuitName = "05_Spain";
constexpr int kFrameMs = 200;
// Twenty minutes of game time at 200 ms a frame, which is 6000 frames; a race still going then is
// stopped and the test fails.
constexpr int kMostFrames = 20 * 60 * 1000 / kFrameMs;

class QuickRaceSession : public GameInterfaceTest {
  protected:
    void SetUp() override {
        GameInterfaceTest::SetUp();
        BeginSessionTest();
        ASSERT_TRUE(std::filesystem::exists(WorldDatabaseFile())) << "the world database is not built";
        previousDb_ = &support::SharedDatabase();
        support::SetSharedDatabase(support::ProgramDatabase());
        std::filesystem::create_directories(folder_ / "Tracks");
        std::filesystem::create_directories(folder_ / "Save");
        // Stored under the circuit's name, because the starters are given a name and load the file
        // from the Tracks folder.
        std::filesystem::copy_file(std::string(KORVANTA_SOURCE_DIR) + "/data/Inc/Track_5.trk",
                                   folder_ / ("Tracks/" + std::string(kCircuitName) + ".trk"));
        database_ = folder_ / "Save/QuickRace.db";
        // Only copied here; each test opens it when it needs the program's connection.
        std::filesystem::copy_file(WorldDatabaseFile(), database_);
        core::App().saveloc = folder_.path() + "/";
        Race().CurrentTrack = TTrack::Create();
    }
    void TearDown() override {
        support::ProgramDatabase().Close();
        support::SetSharedDatabase(*previousDb_);
        core::Career() = core::CareerState{};
        EndSessionTest();
    }

    // Uses its own connection, so it works before the program has opened the file and after the
    // race has closed it.
    int StoredRecord() {
        support::TSQLiter db;
        db.Open(database_, 1);
        const int record = support::SelectInt(db, "laprecord", "track", kCircuit);
        db.Close();
        return record;
    }

    TempFolder folder_;
    std::string database_;
    support::TSQLiter* previousDb_ = nullptr;
};

TEST_F(QuickRaceSession, ARaceFromTheGridToTheTitleScreen) {
    const int recordBefore = StoredRecord();
    support::TSQLiter& db = support::ProgramDatabase();
    ASSERT_EQ(db.Open(database_, 1), 0);
    career::WriteQuickRaceOptions(db, 2, "v1.03");
    core::Career().QuickRace = 1;
    core::Career().PlayerId = 4;
    core::Options().laps = 2;
    UseDefaultControls();

    // Each team has two driver columns, and the sum of both counts is the size of the field.
    int seated = 0;
    for (const auto& row : QueryRows(db.handle, "SELECT COUNT(*) FROM team WHERE driver1 > 0"))
        seated += std::stoi(row[0]);
    for (const auto& row : QueryRows(db.handle, "SELECT COUNT(*) FROM team WHERE driver2 > 0"))
        seated += std::stoi(row[0]);
    int titles = 0;
    // The hook stands in for the title screen, so it has to switch the screen itself for the later
    // check.
    Hooks().show_title_screen = [&titles] {
        ++titles;
        toolkit::zim_SetScreen("screen_start", 1);
    };
    TTrack& track = *Race().CurrentTrack;
    int frames = 0;
    bool dry = false;
    int resultRows = 0;
    int finishers = 0;
    TrackLoop().after_frame = [&] {
        ++frames;
        // Emptied once, more than 3 seconds after the start, so the player's car has left the grid
        // but cannot complete two laps.
        if (track.racestatus == kRaceRunning && !dry && core::App().GameTime > track.racestarttime + 3000) {
            TCar::SelectByDriverId(4)->fuel = 0;
            dry = true;
        }
        // Reads the table while the others are still racing; the last count seen is kept for the
        // check.
        if (dry && toolkit::zim_GetScreenName() == "screen_raceinfo") {
            resultRows = core::Gadgets().pan_raceinfo_tbl_info->CountItems();
        }
        // Counted afresh in every frame because the list is empty once StartRace returns; the last
        // frame's count remains.
        finishers = 0;
        for (const TCar::Ref& car : *TCar::list) finishers += car->lapscomplete >= 2 ? 1 : 0;
        if (frames > kMostFrames) track.mode = kModeNoSession;  // never came to rest
        // Nothing else moves the manual clock, so without this line the race would stand still.
        platform::AdvanceManualClock(kFrameMs);
    };
    StartRace(kCircuitName);

    EXPECT_LE(frames, kMostFrames) << "the race never came to rest";
    EXPECT_TRUE(dry);
    // The player ran dry, so one car fewer than the field completes both laps.
    EXPECT_EQ(finishers, seated - 1) << "every computer car finishes";
    EXPECT_EQ(resultRows, seated) << "the results table did not show the field";
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
    EXPECT_EQ(track.mode, kModeNoSession);
    EXPECT_TRUE(TCar::list->empty());
    EXPECT_EQ(db.handle, nullptr);
    const int recordAfter = StoredRecord();
    EXPECT_GT(recordAfter, 0);
    // A stored 0 means no record yet, and then any time is an improvement.
    if (recordBefore > 0) {
        EXPECT_LE(recordAfter, recordBefore);
    }
}

// A circuit not named as a career circuit belongs to no career record; a
// file that cannot be read starts no session at all.
TEST_F(QuickRaceSession, OwnCircuitsHaveNoIdAndUnreadableOnesStartNothing) {
    ASSERT_EQ(support::ProgramDatabase().Open(database_, 1), 0);
    core::Career().QuickRace = 1;
    core::Career().PlayerId = 4;
    std::filesystem::copy_file(folder_ / "Tracks/05_Spain.trk", folder_ / "Tracks/My Loop.trk");
    TTrack& track = *Race().CurrentTrack;
    // A leftover id: the start must replace it with 0, or a lap here would count for circuit 9.
    track.id = 9;
    // Starts at -1 so that a loop that never ran is not mistaken for id 0.
    int circuitId = -1;
    TrackLoop().after_frame = [&] {
        circuitId = track.id;
        track.mode = kModeNoSession;
        platform::AdvanceManualClock(kFrameMs);
    };
    StartRace("My Loop");
    EXPECT_EQ(circuitId, 0);

    TCar::ClearAll();
    toolkit::zim_SetScreen("screen_start", 1);
    std::ofstream(folder_ / "Tracks/Broken.trk") << "not a circuit";
    int boxFrames = 0;
    core::SetTextFieldColourRefresh([&boxFrames] {
        // Enter is pressed once, on the second refresh with the box open; without a key the box
        // would keep StartRace from returning.
        if (core::App().MessageBoxOpen != 0 && ++boxFrames == 2) platform::PushKeyPress(SDL_SCANCODE_RETURN);
    });
    int loopFrames = 0;
    TrackLoop().after_frame = [&loopFrames] { ++loopFrames; };
    StartRace("Broken");
    // The callback refers to a local variable, so it is removed before the test ends.
    core::SetTextFieldColourRefresh(nullptr);
    EXPECT_GE(boxFrames, 2) << "no message box";
    EXPECT_EQ(loopFrames, 0);
    EXPECT_TRUE(TCar::list->empty());
    EXPECT_EQ(track.mode, kModeNoSession);
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_start");
}

// A career on a copy of the world database, its sessions stopped after
// their first frame.
class CareerSessionStart : public QuickRaceSession {
  protected:
    void OpenCareer(int week, int day, int year) {
        ASSERT_EQ(support::ProgramDatabase().Open(database_, 1), 0);
        career::NewPlayer player{"Kit O'Hara", 1, 2450000, "Port Elm", 3, 1};
        career::WriteNewCareer(support::ProgramDatabase(), player, 2, "v1.03");
        career::TTeam::SelectAll();
        career::TDriver::SelectAll();
        core::CareerState& career = core::Career();
        // The session's circuit follows the week: week 4 gives circuit 4.
        career.PlayerId = career::kPlayerDriverId;
        career.week = week;
        career.day = day;
        career.year = year;
        Hooks().disable_daily_actions = [this] { ++dailyActionsDisabled_; };
        TrackLoop().after_frame = [this] {
            TTrack& track = *Race().CurrentTrack;
            ++frames_;
            status_ = track.racestatus;
            laps_ = track.totallaps;
            circuit_ = track.id;
            cars_ = int(TCar::list->size());
            // Appends in list order, so a test that starts a second session has to clear orders_
            // first.
            for (const TCar::Ref& car : *TCar::list) orders_.push_back(car->qualifyorder);
            if (const TCar::Ref player = TCar::SelectByDriverId(core::Career().PlayerId))
                playerLaps_ = int(player->mydriver->l_laptimes.size());
            // Ends the loop after this one frame, leaving the recorded values for the test.
            track.mode = kModeNoSession;
            platform::AdvanceManualClock(kFrameMs);
        };
        // Enter answers the message boxes.
        core::SetTextFieldColourRefresh([this] {
            if (core::App().MessageBoxOpen == 0) return;  // the loop's steps refresh too
            ++boxFrames_;
            platform::PushKeyPress(SDL_SCANCODE_RETURN);
        });
    }
    void TearDown() override {
        // Removed first because the callback captures this fixture, which is about to go away.
        core::SetTextFieldColourRefresh(nullptr);
        QuickRaceSession::TearDown();
    }

    // The status and the player's lap count start at -1, so a frame that never came cannot pass
    // for a real 0.
    int frames_ = 0, status_ = -1, laps_ = 0, circuit_ = 0, cars_ = 0, boxFrames_ = 0;
    int dailyActionsDisabled_ = 0, playerLaps_ = -1;
    std::vector<int> orders_;
};

TEST_F(CareerSessionStart, PracticeIsThePlayerAloneForFiveLaps) {
    OpenCareer(4, 3, 1);
    // A half-transparent practice button marks the day as used; the start then only shows a
    // message box.
    core::Gadgets().btn_Practice->gAlpha = 0.5f;
    StartPractice();
    EXPECT_EQ(frames_, 0) << "a used day starts no practice";
    EXPECT_GT(boxFrames_, 0);

    core::Gadgets().btn_Practice->gAlpha = 1.0f;
    boxFrames_ = 0;
    StartPractice();
    EXPECT_EQ(frames_, 1);
    EXPECT_EQ(boxFrames_, 0);
    EXPECT_EQ(status_, kRacePractice);
    EXPECT_EQ(laps_, 5);
    EXPECT_EQ(circuit_, 4);
    EXPECT_EQ(cars_, 1);
    // Counts both attempts, so the refused one must not have used up the day's actions.
    EXPECT_EQ(dailyActionsDisabled_, 1);
}

// The practice table lists the driver's laps: those of last week's race,
// still held by the same driver in this run, are not this session's.
TEST_F(CareerSessionStart, ASessionStartsWithoutTheLapsOfAnEarlierOne) {
    OpenCareer(4, 3, 1);
    // Laps left on the driver from before must be gone by the session's first frame, where
    // playerLaps_ is read.
    career::TDriver::GetDriverById(career::kPlayerDriverId)->l_laptimes = {"61000", "60500"};
    StartPractice();
    EXPECT_EQ(frames_, 1);
    EXPECT_EQ(playerLaps_, 0);
}

TEST_F(CareerSessionStart, QualifyingSendsTheFieldOutInARandomOrder) {
    OpenCareer(1, 6, 1);
    StartQualifying();
    EXPECT_GT(boxFrames_, 0) << "the first qualifying of a career explains itself";
    EXPECT_EQ(status_, kRaceQualifying);
    EXPECT_EQ(laps_, 100);
    EXPECT_EQ(circuit_, 1);
    EXPECT_EQ(Race().CurrentTrack->timelimit, int(core::RaceTuning().qualifyingtime));
    // Sorted, the orders must be exactly 1 to the number of cars, so no place is missing or given
    // twice; unsorted, they must differ from the list's own order.
    std::vector<int> sorted = orders_;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(orders_.size());
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(orders_, expected) << "the order follows the list";

    TCar::ClearAll();
    boxFrames_ = 0;
    orders_.clear();
    // The explanation belongs to the first season, so the same start in year 2 must open no box.
    core::Career().year = 2;
    StartQualifying();
    EXPECT_EQ(boxFrames_, 0) << "a later season asks nothing";
}

}  // namespace
}  // namespace race
