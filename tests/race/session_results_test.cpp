// A session's end on a copy of the world database made into a career:
// points and statistics, simulated times, history rows, lap records, the
// pole, and the quick race's end.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "career/career_database.hpp"
#include "career/career_test_db.hpp"
#include "career/sort_list.hpp"
#include "common/temp_folder.hpp"
#include "race/car.hpp"
#include "race/track.hpp"
#include "session_fixture.hpp"

namespace race {
namespace {

using namespace race::test;

// Ends sessions on a temporary copy of the world database and reads back what was stored. A test
// opens a copy, builds the field from its drivers with SeatedField, sets times or an order, and
// calls Quit or UpdateDb. The results are then read through SQL, the screen hooks and the track's
// state. The program's connection serves as the shared database for the whole test, so a copy must
// be open before SeatedField reads from it.
constexpr int kCircuit = 3;
constexpr int kLaps = 30;

class SessionEnd : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(WorldDatabaseFile())) << "the world database is not built";
        // Kept so that TearDown can hand the shared connection back to whatever used it before
        // this test.
        previousDb_ = &support::SharedDatabase();
        support::SetSharedDatabase(support::ProgramDatabase());
        // Drops teams and drivers left by an earlier test; they would not belong to this test's
        // copy.
        career::TTeam::list.reset();
        career::TDriver::list.reset();
        core::CareerState& career = core::Career();
        career.week = kCircuit;
        career.year = 2;
    }
    void TearDown() override {
        // The connection is closed before the fixture's temporary folder, which holds the open
        // file, is destroyed.
        support::ProgramDatabase().Close();
        support::SetSharedDatabase(*previousDb_);
        // PlayerId, QuickRace, week and year are global, so they are reset for the next test.
        core::Career() = core::CareerState{};
        SessionTest::TearDown();
    }

    // A copy of the world database under the given file name, opened as the
    // program's connection.
    void OpenCopy(const std::string& name) {
        path_ = folder_ / name;
        std::filesystem::copy_file(WorldDatabaseFile(), path_);
        ASSERT_EQ(support::ProgramDatabase().Open(path_, 1), 0);
    }

    void OpenCareer() {
        OpenCopy("Career.db");
        // The apostrophe in the name would end an SQL text literal early if it were not escaped,
        // so each career test also covers quoting.
        career::NewPlayer player{"Kit O'Hara", 1, 2450000, "Port Elm", 3, 1};
        career::WriteNewCareer(support::ProgramDatabase(), player, 2, "v1.03");
        core::Career().PlayerId = career::kPlayerDriverId;
    }

    // Every seated driver's car on the test circuit, in list order.
    TTrack& SeatedField(int racestatus) {
        TTrack& track = InstallTestCircuit(racestatus, kLaps);
        TCar::ClearAll();
        career::TTeam::SelectAll();
        career::TDriver::SelectAll();
        for (const auto& driver : *career::TDriver::list) {
            // Drivers without a team get no car. The player's car is the one created with
            // controller 1.
            if (driver->team > 0) TCar::Create(driver->id == core::Career().PlayerId ? 1 : 0, driver, "");
        }
        track.id = kCircuit;
        // The hand-made circuit takes over the id and the records of a real database row, so that
        // writing them back has a row to go to.
        track.laprecord = support::SelectInt("laprecord", "track", kCircuit);
        track.lapholder = support::SelectInt("lapholder", "track", kCircuit);
        track.playerlaprecord = support::SelectInt("playerlaprecord", "track", kCircuit);
        return track;
    }

    // Puts the cars in this race order, by laps completed.
    static void SetRaceOrder(const std::vector<TCar::Ref>& order) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The first car gets 30 laps, the second 29, and so on. With lastwayline the same for
            // all, laps alone decide the order.
            order[i]->lapscomplete = kLaps - static_cast<int>(i);
            order[i]->lastwayline = 1;
        }
    }

    Rows History() {
        // The tests use the column numbers: 0 position, 1 driver, 2 team, 3 time, 4 points, 5
        // year, 6 track.
        return QueryRows(
            support::ProgramDatabase().handle,
            "SELECT position, driver, team, time, points, year, track FROM history ORDER BY position");
    }

    int DriverColumn(const std::string& column, int id) { return support::SelectInt(column, "driver", id); }

    TempFolder folder_;
    std::string path_;
    support::TSQLiter* previousDb_ = nullptr;
};

TEST_F(SessionEnd, ARaceEndScoresEveryCarAndSimulatesTheUnfinished) {
    OpenCareer();
    TTrack& track = SeatedField(kRaceRunning);
    // A copy, so moving the player within it leaves the order of TCar::list alone.
    std::vector<TCar::Ref> order = *TCar::list;
    const TCar::Ref player = TCar::SelectByDriverId(career::kPlayerDriverId);
    ASSERT_TRUE(player) << TCar::list->size() << " cars";
    order.erase(std::find(order.begin(), order.end(), player));
    // The player runs sixth without a finishing time, so ending up last can only come from the
    // rule for an unfinished player.
    order.insert(order.begin() + 5, player);
    SetRaceOrder(order);
    // These two cars have finished; every other car has to be given a time or, for the player,
    // none.
    order[0]->mydriver->lastracetime = 300000;
    order[1]->mydriver->lastracetime = 302000;
    const int winner = order[0]->mydriver->id;
    const std::string winnerName = order[0]->mydriver->name;
    const auto winnerTeam = career::TTeam::GetTeamByDriverId(winner);
    // Renamed in memory only, again with an apostrophe: the history row must carry this name.
    winnerTeam->name = "Dray's Works";
    // Career and season totals already hold points from the world data, so the checks compare
    // against the values before Quit.
    const int pointsBefore = DriverColumn("careerpts", winner);
    const int winsBefore = DriverColumn("careerwins", winner);
    const int teamPointsBefore = support::SelectInt("seasonpts", "team", winnerTeam->id);
    std::string shownWinner;
    int shownPosition = 0;
    Hooks().show_news_screen = [&](const std::string& name, const std::string&, int position) {
        shownWinner = name;
        shownPosition = position;
    };

    track.Quit();

    const Rows rows = History();
    ASSERT_EQ(rows.size(), order.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], std::to_string(i + 1));
        EXPECT_EQ(rows[i][4], std::to_string(TTrack::GetPositionPoints(int(i) + 1)));
        EXPECT_EQ(rows[i][5], "2");
        EXPECT_EQ(rows[i][6], std::to_string(kCircuit));
    }
    EXPECT_EQ(rows[0][2], "Dray's Works");
    EXPECT_EQ(rows[0][3], "300000");
    EXPECT_EQ(rows[1][3], "302000");
    // Each unfinished car 0.5 to 2.5 s behind the car ahead of it, the
    // player's unfinished car passed over and placed last without a time.
    for (std::size_t i = 2; i + 1 < rows.size(); ++i) {
        const int gap = std::stoi(rows[i][3]) - std::stoi(rows[i - 1][3]);
        EXPECT_GE(gap, 500) << "place " << i + 1;
        EXPECT_LE(gap, 2500) << "place " << i + 1;
    }
    EXPECT_EQ(rows.back()[1], "Kit O'Hara");
    EXPECT_EQ(rows.back()[3], "0");
    EXPECT_EQ(shownWinner, winnerName);
    EXPECT_EQ(shownPosition, int(rows.size()));
    EXPECT_EQ(DriverColumn("careerpts", winner), pointsBefore + 10);
    EXPECT_EQ(DriverColumn("careerwins", winner), winsBefore + 1);
    // A team can have two cars in the points, so its total is summed from the history rows and not
    // assumed to be the winner's 10.
    int teamPoints = 0;
    for (const auto& row : rows) {
        if (row[2] == "Dray's Works") teamPoints += std::stoi(row[4]);
    }
    EXPECT_GE(teamPoints, 10);
    EXPECT_EQ(support::SelectInt("seasonpts", "team", winnerTeam->id), teamPointsBefore + teamPoints);
    EXPECT_EQ(track.mode, kModeNoSession);
    EXPECT_TRUE(TCar::list->empty());
}

TEST_F(SessionEnd, NobodyFinishedOnACircuitWithoutARecord) {
    OpenCareer();
    TTrack& track = SeatedField(kRaceRunning);
    // Without a record there is no lap time to simulate from, and 60000 ms a lap is used instead.
    track.laprecord = 0;
    std::vector<TCar::Ref> order = *TCar::list;
    SetRaceOrder(order);
    track.Quit();
    const Rows rows = History();
    ASSERT_FALSE(rows.empty());
    const int first = std::stoi(rows[0][3]);
    // Each lap costs 60500 to 60750 ms and the usual gap of 500 to 2500 comes on top, so 30 laps
    // give 1815500 to 1825000 ms.
    EXPECT_GE(first, kLaps * (60000 + 500) + 500);
    EXPECT_LE(first, kLaps * (60000 + 750) + 2500);
}

TEST_F(SessionEnd, LapRecordsAreWrittenOnlyWhereTheyBelong) {
    struct Case {
        const char* what;
        int circuit, playerId, best, stored;
        bool recordWritten;
        int expectedPlayerRecord;
    };
    // The player's record improves only for the career player, driver 21, and only with a real,
    // faster lap: 50000 beats 60000, while 70000 and a best of 0 leave it. The circuit's own
    // record is written whenever the circuit has an id.
    const Case cases[] = {
        {"no database id", 0, 21, 50000, 0, false, 0},
        {"the career player, faster", kCircuit, 21, 50000, 60000, true, 50000},
        {"the career player, slower", kCircuit, 21, 70000, 60000, true, 60000},
        {"the career player, no lap", kCircuit, 21, 0, 60000, true, 60000},
        {"another player", kCircuit, 4, 50000, 60000, true, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::ProgramDatabase().Close();
        // copy_file fails when the target exists, so the previous case's file has to go before
        // OpenCareer copies again.
        std::filesystem::remove(folder_ / "Career.db");
        OpenCareer();
        // Replaces the id OpenCareer has just set, so that the last case can drive as driver 4.
        core::Career().PlayerId = c.playerId;
        support::UpdateInt("track", "playerlaprecord", c.stored, kCircuit);
        const Rows before = QueryRows(support::ProgramDatabase().handle, "SELECT * FROM track ORDER BY id");
        TTrack& track = SeatedField(kRaceRunning);
        // Overrides the id set by SeatedField; with 0 the whole track table must stay as it was.
        track.id = c.circuit;
        track.laprecord = 1234;
        track.lapholder = 7;
        track.playerlaprecord = c.stored;
        TCar::SelectByDriverId(c.playerId)->bestlaptime = c.best;
        track.UpdateDb();
        if (!c.recordWritten) {
            EXPECT_EQ(QueryRows(support::ProgramDatabase().handle, "SELECT * FROM track ORDER BY id"),
                      before);
            continue;
        }
        EXPECT_EQ(support::SelectInt("laprecord", "track", kCircuit), 1234);
        EXPECT_EQ(support::SelectInt("lapholder", "track", kCircuit), 7);
        EXPECT_EQ(support::SelectInt("playerlaprecord", "track", kCircuit), c.expectedPlayerRecord);
    }
}

// The pole and the grid come from the same qualifying time.
TEST_F(SessionEnd, ThePoleSitterStartsTheRaceFirst) {
    OpenCareer();
    TTrack& track = SeatedField(kRaceQualifying);
    const TCar::Ref player = TCar::SelectByDriverId(career::kPlayerDriverId);
    // The player's lap beats any simulated time.
    player->bestlaptime = player->mydriver->qualifyingtime = 1000;
    // Collects the kind and amount of each call; the check wants exactly two calls, in this order.
    std::vector<std::pair<int, float>> changes;
    Hooks().change_relationship = [&changes](int kind, float amount, int) {
        changes.push_back({kind, amount});
    };
    int homes = 0;
    Hooks().show_home_screen = [&homes] { ++homes; };
    track.Quit();
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(changes, (std::vector<std::pair<int, float>>{{1, 5.0f}, {3, 5.0f}}));
    EXPECT_EQ(DriverColumn("careerpoles", career::kPlayerDriverId), 1);

    // Reloads both lists from the database, so the grid is sorted by the stored qualifying times
    // and not by those left in memory.
    career::TTeam::SelectAll();
    career::TDriver::SelectAll();
    for (const auto& driver : *career::TDriver::list) {
        if (driver->team > 0) {
            EXPECT_GT(driver->qualifyingtime, 0) << driver->name;
        }
    }
    career::TDriver::sortmode = career::kDriverSortQualifying;
    career::SortList(career::TDriver::list);
    EXPECT_EQ(career::TDriver::list->front()->id, career::kPlayerDriverId);
}

TEST_F(SessionEnd, AQuickRaceKeepsItsRecordsInItsOwnDatabaseAndShowsTheTitle) {
    OpenCopy("QuickRace.db");
    core::Career().QuickRace = 1;
    core::Career().PlayerId = 4;
    TTrack& track = SeatedField(kRaceRunning);
    track.laprecord = 1234;
    int titles = 0;
    Hooks().show_title_screen = [&titles] { ++titles; };
    track.Quit();
    EXPECT_EQ(titles, 1);
    // Quit has closed the program's connection, so the file is checked through a connection of its
    // own.
    EXPECT_EQ(support::ProgramDatabase().handle, nullptr);
    support::TSQLiter check;
    ASSERT_EQ(check.Open(path_, 1), 0);
    EXPECT_EQ(support::SelectInt(check, "laprecord", "track", kCircuit), 1234);
    // No career was written into this copy, and the race's end must not add a history table to it.
    EXPECT_EQ(QueryInt(check.handle, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'history'"), 0);
    check.Close();
}

// The circuit editor runs on the world database, which the game only reads.
TEST_F(SessionEnd, TheEditorStoresNoLapRecord) {
    // Each mode must leave the record alone, driving mode included, since a test drive uses it
    // too.
    for (int mode : {kModeEditing, kModeEditorMenu, kModeDriving}) {
        SCOPED_TRACE(mode);
        std::filesystem::remove(folder_ / "World.db");
        OpenCopy("World.db");
        const int stored = support::SelectInt("laprecord", "track", kCircuit);
        // The same flag makes the quick race above store its 1234, so here only the editing state
        // can hold the record back.
        core::Career().QuickRace = 1;
        core::Career().PlayerId = 1;
        TTrack& track = SeatedField(kRaceRunning);
        track.mode = mode;
        track.editing = 1;  // a test drive from the editor drives in mode 2
        track.laprecord = 1234;
        track.Quit();
        support::TSQLiter check;
        ASSERT_EQ(check.Open(path_, 1), 0);
        EXPECT_EQ(support::SelectInt(check, "laprecord", "track", kCircuit), stored);
        check.Close();
    }
}

}  // namespace
}  // namespace race
