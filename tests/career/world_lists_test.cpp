// Reading, looking up and writing back nations, teams and drivers through
// the shared connection.
#include <gtest/gtest.h>

#include <set>

#include "career/team_picture.hpp"
#include "career_test_db.hpp"
#include "platform/random.hpp"

namespace {

using career::TDriver;
using career::TNation;
using career::TTeam;

// Two cases are built in: team 2 has driver 4 in its first seat and driver 3 in its second, so a
// seat number cannot be derived from id order, and driver 5 sits in no team. The sums expected
// further down come from these rows, so changing one means recomputing them.
constexpr const char* kSmallWorld = R"(
CREATE TABLE nation (id INTEGER PRIMARY KEY, name TEXT, tla TEXT, nationality TEXT);
INSERT INTO nation VALUES(1, 'Norland', 'NOR', 'Norlander');
INSERT INTO nation VALUES(2, 'Sudmark', 'SUD', 'Sudish');
CREATE TABLE team (id INTEGER PRIMARY KEY, name TEXT, nationality INTEGER, principal TEXT, driver1 INTEGER,
  driver2 INTEGER, championships INTEGER, careerwins INTEGER, careerpoles INTEGER, careerlaps INTEGER,
  seasonpts INTEGER, seasonwins INTEGER, seasonpoles INTEGER, seasonpodiums INTEGER, handling REAL,
  acceleration REAL, topspeed REAL);
INSERT INTO team VALUES(1, 'Red Fox', 1, 'Ann Boss', 1, 2, 3, 10, 8, 900, 40, 2, 1, 3, 4.5, 4.0, 3.5);
INSERT INTO team VALUES(2, 'Blue Owl', 2, 'Ben Chief', 4, 3, 0, 1, 0, 300, 12, 0, 0, 1, 3.0, 2.5, 2.0);
CREATE TABLE driver (id INTEGER PRIMARY KEY, name TEXT, nationality INTEGER, dob INTEGER, pob TEXT,
  careerraces INTEGER, careerpts INTEGER, championships INTEGER, careerwins INTEGER, careerpoles INTEGER,
  careerpodiums INTEGER, careerlaps INTEGER, seasonraces INTEGER, seasonpts INTEGER, seasonwins INTEGER,
  seasonpoles INTEGER, seasonpodiums INTEGER, qualifyingtime INTEGER, lastracetime INTEGER);
INSERT INTO driver VALUES(1, 'Ada Quick', 1, 2448000, 'Northport', 50, 200, 1, 9, 8, 20, 2500, 5, 30, 2, 1, 3, 81000, 5400000);
INSERT INTO driver VALUES(2, 'Bo Steady', 2, 2449000, 'Southport', 40, 90, 0, 1, 0, 5, 2000, 5, 10, 0, 0, 0, 82000, 5500000);
INSERT INTO driver VALUES(3, 'Cy Late', 1, 2450000, 'Midtown', 10, 5, 0, 0, 0, 0, 500, 5, 2, 0, 0, 0, 0, 0);
INSERT INTO driver VALUES(4, 'Di Fast', 2, 2451000, 'Eastend', 12, 30, 0, 0, 1, 1, 600, 5, 10, 0, 0, 1, 80000, 0);
INSERT INTO driver VALUES(5, 'Ed Spare', 1, 2452000, 'Westend', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
)";

class WorldLists : public ::testing::Test {
  protected:
    void SetUp() override {
        // An in-memory database starts empty, so what one test updates or drops is gone in the
        // next.
        shared.db.Open(":memory:");
        shared.db.Query(kSmallWorld);
    }
    // The loader is global and one test installs a lambda that refers to a local vector; left in
    // place it would be called after that vector is gone.
    void TearDown() override { career::SetTeamPictureLoader(nullptr); }

    sqlite3* handle() { return shared.handle(); }

    SharedConnection shared;
};

// The driver table has no team column. A driver's team and seat come from driver1 and driver2 of
// the team rows, which is why the teams are read first.
TEST_F(WorldLists, TeamsThenDriversGiveEachDriverHisSeat) {
    TNation::SelectAll();
    TTeam::SelectAll();
    TDriver::SelectAll();
    ASSERT_EQ(TNation::list->size(), 2u);
    ASSERT_EQ(TTeam::list->size(), 2u);
    ASSERT_EQ(TDriver::list->size(), 5u);

    const TTeam& fox = *TTeam::GetById(1);
    EXPECT_EQ(fox.name, "Red Fox");
    EXPECT_EQ(fox.principal, "Ann Boss");
    EXPECT_EQ(fox.careerlaps, 900);
    EXPECT_FLOAT_EQ(fox.handling, 4.5f);
    EXPECT_FLOAT_EQ(fox.topspeed, 3.5f);

    // The number is 1 for the team's driver1 and 2 for its driver2; team 0 with number 0 means no
    // seat.
    struct Seat {
        int driver, team, number;
    };
    for (const Seat& seat : {Seat{1, 1, 1}, Seat{2, 1, 2}, Seat{3, 2, 2}, Seat{4, 2, 1}, Seat{5, 0, 0}}) {
        const auto driver = TDriver::GetDriverById(seat.driver);
        ASSERT_TRUE(driver);
        EXPECT_EQ(driver->team, seat.team) << driver->name;
        EXPECT_EQ(driver->drivernumber, seat.number) << driver->name;
    }
    EXPECT_EQ(TDriver::GetDriverById(1)->pob, "Northport");
    EXPECT_EQ(TDriver::GetDriverById(4)->qualifyingtime, 80000);
    EXPECT_EQ(TNation::SelectByNationality("Sudish")->id, 2);
}

TEST_F(WorldLists, LookUpsThatFindNothingGiveNone) {
    EXPECT_EQ(TNation::SelectById(1), nullptr);  // nations are never read by a look-up
    EXPECT_EQ(TTeam::GetById(9), nullptr);
    // Names are compared with case, so this does not find "Red Fox".
    EXPECT_EQ(TTeam::GetByName("red fox"), nullptr);
    // Driver 5 exists but no team names him, which gives none just as an unknown id does.
    EXPECT_EQ(TTeam::GetTeamByDriverId(5), nullptr);
    EXPECT_EQ(TDriver::GetDriverById(21), nullptr);
    EXPECT_EQ(TDriver::GetDriverByName("Nobody"), nullptr);
    EXPECT_EQ(TTeam::GetById(1)->GetDriverNumber(5), 0);
}

TEST_F(WorldLists, LookUpsReadOnlyAMissingListSoLaterChangesShowAfterARead) {
    ASSERT_EQ(TTeam::GetById(2)->driver1, 4);  // the first look-up reads the table
    // Changes only the table: driver1 of team 2 goes from 4 to 5 behind the list's back, and the
    // next two checks still see the old value.
    support::UpdateInt("team", "driver1", 5, 2);
    EXPECT_EQ(TTeam::GetById(2)->driver1, 4);
    EXPECT_EQ(TTeam::GetTeamByDriverId(5), nullptr);

    // Taken while the team list is still the old one, so this object says team 0. It has to stay
    // usable after SelectAll replaces the list, as the last check reads it.
    const auto heldByACar = TDriver::GetDriverById(5);
    TTeam::SelectAll();
    TDriver::SelectAll();
    EXPECT_EQ(TTeam::GetById(2)->driver1, 5);
    EXPECT_EQ(TDriver::GetDriverById(5)->team, 2);
    EXPECT_EQ(heldByACar->team, 0);  // a re-read makes new objects; the old one stays as it was
}

TEST_F(WorldLists, AMissingTableLeavesAMissingListMissingAndEmptiesAnExistingOne) {
    TTeam::SelectAll();
    // Teams have been read by now and nations have not, so the two failing reads start from
    // different states.
    shared.db.Query("DROP TABLE team; DROP TABLE nation;");
    TNation::SelectAll();
    EXPECT_FALSE(TNation::list.has_value());
    TTeam::SelectAll();
    // A list that holds nothing is not the same as a missing one: look-ups read the table only
    // when the list is missing, so an emptied list is not read again by them.
    ASSERT_TRUE(TTeam::list.has_value());
    EXPECT_TRUE(TTeam::list->empty());
}

TEST_F(WorldLists, EveryReadDrawsNewRandomNumbersAndLoadsTheTeamPictures) {
    std::vector<std::string> pictures;
    career::SetTeamPictureLoader([&pictures](const std::string& path) {
        // Records the path and hands back a blank picture, so the test needs no picture files.
        pictures.push_back(path);
        return career::TeamPicture();
    });
    // A fixed seed makes the outcome repeatable. It is set once, so the second driver read carries
    // on in the sequence instead of repeating the first.
    platform::SeedRnd(7);
    TTeam::SelectAll();
    TDriver::SelectAll();
    std::vector<int> first;
    for (const auto& driver : *TDriver::list) first.push_back(driver->randno);
    TDriver::SelectAll();
    std::vector<int> second;
    for (const auto& driver : *TDriver::list) {
        EXPECT_GE(driver->randno, 1);
        EXPECT_LE(driver->randno, 1000);
        second.push_back(driver->randno);
    }
    // Whole lists are compared, because a single driver may well draw the same number twice.
    EXPECT_NE(first, second);
    // One team read gives one path per team in table order; the two driver reads add none.
    EXPECT_EQ(pictures, (std::vector<std::string>{"Media/Teams/Team_1.png", "Media/Teams/Team_2.png"}));
}

TEST_F(WorldLists, UpdateDbWritesSeatsAndStatisticsButNotNamesOrCareerLaps) {
    TTeam::SelectAll();
    TDriver::SelectAll();
    auto& fox = *TTeam::GetById(1);
    fox.name = "Renamed In Memory";
    fox.driver2 = 5;
    fox.seasonpodiums = 9;
    fox.careerlaps = 1;
    fox.UpdateDb();
    auto& ada = *TDriver::GetDriverById(1);
    ada.name = "Renamed In Memory";
    ada.careerlaps = 1;
    ada.seasonpts = 55;
    ada.lastracetime = 5300000;
    ada.UpdateDb();

    // The team's careerlaps is written, 900 becoming 1, while the driver's below stays at 2500.
    // The name is left alone in both tables.
    EXPECT_EQ(QueryRows(handle(), "SELECT name, driver2, seasonpodiums, careerlaps FROM team WHERE id = 1"),
              (Rows{{"Red Fox", "5", "9", "1"}}));
    EXPECT_EQ(
        QueryRows(handle(), "SELECT name, careerlaps, seasonpts, lastracetime FROM driver WHERE id = 1"),
        (Rows{{"Ada Quick", "2500", "55", "5300000"}}));
}

TEST_F(WorldLists, UpdateDbAllWritesEveryRowInOneTransaction) {
    TTeam::SelectAll();
    TDriver::SelectAll();
    for (const auto& team : *TTeam::list) team->careerwins += 1;
    for (const auto& driver : *TDriver::list) driver->careerraces += 1;

    // Created after the reads, so that it counts the writes alone. Without a surrounding
    // transaction SQLite commits each statement by itself, which would give one commit per row,
    // not one per table.
    CommitCounter counter(handle());
    TTeam::UpdateDbAll();
    EXPECT_EQ(counter.commits, 1);
    TDriver::UpdateDbAll();
    EXPECT_EQ(counter.commits, 2);
    // 10 + 1 wins plus one for each of 2 teams is 13; 50 + 40 + 10 + 12 + 0 races plus one for
    // each of 5 drivers is 117.
    EXPECT_EQ(QueryText(handle(), "SELECT SUM(careerwins) FROM team"), "13");
    EXPECT_EQ(QueryText(handle(), "SELECT SUM(careerraces) FROM driver"), "117");
}

TEST_F(WorldLists, SeasonResetZeroesTheSeasonFiguresOnlyInOneTransactionPerTable) {
    CommitCounter counter(handle());
    TTeam::ResetSeasonPointsAll();
    TDriver::ResetSeasonPointsAll();
    EXPECT_EQ(counter.commits, 2);
    EXPECT_EQ(
        QueryText(handle(), "SELECT SUM(seasonpts + seasonwins + seasonpoles + seasonpodiums) FROM team"),
        "0");
    // The two times are cleared along with the season figures, though their names do not say
    // season.
    EXPECT_EQ(QueryText(handle(),
                        "SELECT SUM(seasonraces + seasonpts + seasonwins + seasonpoles + seasonpodiums + "
                        "qualifyingtime + lastracetime) FROM driver"),
              "0");
    // Career figures must survive: 200 + 90 + 5 + 30 + 0 = 325 points, and 3 + 0 titles for the
    // teams.
    EXPECT_EQ(QueryText(handle(), "SELECT SUM(careerpts) FROM driver"), "325");
    EXPECT_EQ(QueryText(handle(), "SELECT SUM(championships) FROM team"), "3");
}

}  // namespace
