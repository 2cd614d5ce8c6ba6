// A career file and the quick-race file made from the world database hold
// the world's tables, changed only where a new career changes them, plus the
// tables the game adds.
#include <gtest/gtest.h>

#include <filesystem>

#include "career/career_database.hpp"
#include "career_test_db.hpp"
#include "common/temp_folder.hpp"

namespace {

using career::NewPlayer;

// Gives each test its own copy of the world database, opened for writing through the connection
// that the row helpers and loaders share, so no test alters the built file.
class CareerFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::copy_file(WorldDatabaseFile(), file));
        ASSERT_EQ(career::OpenForWriting(shared.db, file), 0);
    }

    // The same query on the file and on the world database it was copied from.
    Rows Here(const std::string& sql) { return QueryRows(shared.handle(), sql); }
    // Rows that are new or altered in the career file. An altered row also appears in Lost in its
    // old form, whereas an added row appears only here. Both need AttachWorld first, as it
    // supplies the name "world".
    Rows Changed(const std::string& table) {
        return Here("SELECT * FROM main." + table + " EXCEPT SELECT * FROM world." + table);
    }
    Rows Lost(const std::string& table) {
        return Here("SELECT * FROM world." + table + " EXCEPT SELECT * FROM main." + table);
    }
    void AttachWorld() { shared.db.Query("ATTACH DATABASE '" + WorldDatabaseFile() + "' AS world"); }

    // The order of these members matters: file is built from folder, and shared, destroyed first,
    // closes the connection before the folder object goes.
    TempFolder folder;
    std::string file = folder / "Career.db";
    SharedConnection shared;
};

// The apostrophes would end an SQL text literal early if they were written unescaped. The dob is a
// Julian day number, 1 January 1989.
NewPlayer PlayerWithApostrophes() {
    NewPlayer player;
    player.name = "Sam O'Dare";
    player.nation = 82;
    player.dob = 2447528;
    player.birthplace = "Port d'Avril";
    player.team = 3;
    player.seat = 2;
    return player;
}

// Sorted by name, with a blank after each name including the last. Only the main database is
// listed, even with the world attached.
std::string Tables(SharedConnection& shared) {
    std::string names;
    for (const auto& row :
         QueryRows(shared.handle(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        names += row[0] + " ";
    return names;
}

TEST_F(CareerFile, NewCareerChangesTheWorldOnlyByThePlayerHisSeatAndTheTestTrack) {
    career::WriteNewCareer(shared.db, PlayerWithApostrophes(), 2, "v1.03");
    shared.db.Query(career::kCreateShopItemsTable);
    AttachWorld();

    // shopitems is here because the test ran its create statement itself, just above.
    EXPECT_EQ(Tables(shared), "driver gamedata history nation options shopitems team track ");
    EXPECT_TRUE(Changed("nation").empty());
    EXPECT_EQ(Changed("driver"), (Rows{{"21", "Sam O'Dare", "82", "2447528", "Port d'Avril", "0", "0", "0",
                                        "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}));
    // Nothing lost means the displaced driver's row stays as it was; only the team row records the
    // new seat.
    EXPECT_TRUE(Lost("driver").empty());
    // The player took seat 2 of team 3, so driver2 becomes his id, 21, and driver1 stays 5.
    EXPECT_EQ(
        Here("SELECT id, driver1, driver2 FROM main.team EXCEPT SELECT id, driver1, driver2 FROM world.team"),
        (Rows{{"3", "5", "21"}}));
    EXPECT_EQ(Lost("team").size(), 1u);
    EXPECT_EQ(Changed("track"), (Rows{{"18", "Test Track", "61", "4.0", "0", "0", "NULL", "NULL"}}));
    EXPECT_TRUE(Lost("track").empty());

    EXPECT_EQ(Here("SELECT * FROM gamedata"),
              (Rows{{"1", "1", "1", "1", "1000", "0", "0", "0", "50", "50", "50", "50"}}));
    EXPECT_EQ(Here("SELECT * FROM options"), (Rows{{"1", "2", "10", "3", "1.0", "1.0", "37", "39", "38", "40",
                                                    "27", "32", "1", "1", "1", "1", "1", "v1.03"}}));
    // The table must exist as well as be empty, since QueryRows reports a failure for a query that
    // cannot be prepared.
    EXPECT_TRUE(Here("SELECT * FROM history").empty());
}

TEST_F(CareerFile, NewCareerWritesItsRowsInOneTransactionAndTheHistoryTableAfterIt) {
    // Created after SetUp has opened the file, so only the commits of the call under test are
    // counted.
    CommitCounter counter(shared.handle());
    career::WriteNewCareer(shared.db, PlayerWithApostrophes(), 2, "v1.03");
    EXPECT_EQ(counter.commits, 2);
}

TEST_F(CareerFile, TheDriverWhoseSeatThePlayerTookHasNoTeamAfterTheNextRead) {
    career::WriteNewCareer(shared.db, PlayerWithApostrophes(), 2, "v1.03");
    career::TTeam::SelectAll();
    career::TDriver::SelectAll();
    const auto displaced = career::TDriver::GetDriverById(6);
    const auto player = career::TDriver::GetDriverById(21);
    ASSERT_TRUE(displaced && player);
    EXPECT_EQ(displaced->team, 0);
    EXPECT_EQ(displaced->drivernumber, 0);
    EXPECT_EQ(player->team, 3);
    EXPECT_EQ(player->drivernumber, 2);
}

TEST_F(CareerFile, QuickRaceFileAddsOnlyTheOptionsWithFiveLaps) {
    CommitCounter counter(shared.handle());
    career::WriteQuickRaceOptions(shared.db, 1, "v1.03");
    EXPECT_EQ(counter.commits, 1);
    EXPECT_EQ(Tables(shared), "driver nation options team track ");
    EXPECT_EQ(QueryText(shared.handle(), "SELECT laps FROM options WHERE id = 1"), "5");
}

// The table is missing altogether here, and the helper still has to answer 0.
TEST_F(CareerFile, WorldDatabaseHasNoGamedataSoItsRowReadsAsZero) {
    EXPECT_EQ(support::SelectInt("cash", "gamedata", 1), 0);
}

}  // namespace
