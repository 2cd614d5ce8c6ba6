// The shipped world database and its pictures hold what the career, the race
// engine and the screens rely on.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "career_test_db.hpp"

namespace {

// Opens the database anew for each test and read-only, so no test can change the file that ships
// or affect the next test.
class WorldDatabase : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body but not TearDown. Then db is still null,
        // and sqlite3_close accepts null as a no-op.
        ASSERT_TRUE(std::filesystem::exists(WorldDatabaseFile())) << WorldDatabaseFile();
        ASSERT_EQ(sqlite3_open_v2(WorldDatabaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(db); }

    Rows Query(const std::string& sql) { return QueryRows(db, sql); }
    int Int(const std::string& sql) { return QueryInt(db, sql); }

    sqlite3* db = nullptr;
};

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Zeroed so that a missing file reads as 0 by 0, which matches none of the expected sizes and
    // fails the comparison instead of comparing garbage.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores its numbers with the highest byte first. A width of 280 is the bytes 0, 0, 1, 24,
    // and 1 << 8 | 24 gives 280 again.
    auto big_endian = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    // The 8-byte signature and the 8 bytes of length and type of the IHDR chunk come first, so
    // width starts at byte 16 and height at byte 20.
    return {big_endian(16), big_endian(20)};
}

// These ids have no flag picture of their own; the nation test demands that the file is absent for
// them and present for the others.
bool IsGenericNation(int id) {
    return id == 61 || id == 159 || id == 203;
}

// In SQLite an INTEGER PRIMARY KEY is the row id itself, so a plain table scan runs in id order.
// The tests below lean on this when they compare row i with id i + 1 without an ORDER BY.
TEST_F(WorldDatabase, IdsArePrimaryKeysSoTableOrderIsIdOrder) {
    for (const char* table : {"nation", "team", "driver", "track"}) {
        const Rows key =
            Query(std::string("SELECT type, pk FROM pragma_table_info('") + table + "') WHERE name = 'id'");
        // Fatal, because the next lines index the first row.
        ASSERT_EQ(key.size(), 1u) << table;
        EXPECT_EQ(key[0][0], "INTEGER") << table;
        EXPECT_EQ(key[0][1], "1") << table;
    }
}

TEST_F(WorldDatabase, EveryTextFitsTheFontsTheLeaderboardAndTheRunningOrder) {
    const Rows texts = Query(
        "SELECT name FROM nation UNION ALL SELECT nationality FROM nation UNION ALL SELECT tla FROM nation "
        "UNION ALL SELECT name FROM team UNION ALL SELECT principal FROM team UNION ALL SELECT name FROM "
        "driver "
        "UNION ALL SELECT pob FROM driver UNION ALL SELECT name FROM track");
    // Guards against a loop that passes because it saw almost nothing. UNION ALL keeps duplicates,
    // so with the smallest nation list allowed, 3 * 190 nation texts, 20 for teams, 40 for drivers
    // and 17 for tracks make 647.
    ASSERT_GT(texts.size(), 600u);
    for (const auto& row : texts) {
        const std::string& text = row[0];
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        // Only printable ASCII passes. An accented letter in UTF-8 fails on each of its bytes: é
        // is 195 and 169, both above 126.
        for (unsigned char c : text) EXPECT_TRUE(c >= 32 && c < 127) << text;
    }
    for (const auto& row : Query("SELECT name FROM driver")) EXPECT_LE(row[0].size(), 16u) << row[0];
}

TEST_F(WorldDatabase, NationsAreABroadListWithDistinctNamesAndAGenericFlagOnlyWhereExpected) {
    EXPECT_GE(Int("SELECT COUNT(*) FROM nation"), 190);
    for (const char* column : {"name", "tla", "nationality"}) {
        // COUNT(DISTINCT) leaves nulls out while COUNT(*) counts them, so a null fails here just
        // as a duplicate does.
        EXPECT_EQ(Int(std::string("SELECT COUNT(DISTINCT ") + column + ") FROM nation"),
                  Int("SELECT COUNT(*) FROM nation"))
            << column;
    }
    for (const auto& row : Query("SELECT tla FROM nation")) {
        EXPECT_EQ(row[0].size(), 3u);
        for (char c : row[0]) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << row[0];
    }
    // The language files name these two; the test track lies in 61.
    EXPECT_EQ(QueryText(db, "SELECT name FROM nation WHERE id = 192"), "United Kingdom");
    EXPECT_EQ(QueryText(db, "SELECT name FROM nation WHERE id = 65"), "Germany");
    // Makes sure the three generic ids are really in the table, so the branch for them in the loop
    // below is reached.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM nation WHERE id IN (61, 159, 203)"), 3);

    const std::string flags = ProgramFolder() + "/Media/Nations/";
    EXPECT_EQ(PngSize(flags + "NationIm_0.png"), std::make_pair(60, 40));
    for (const auto& row : Query("SELECT id FROM nation")) {
        const int id = std::stoi(row[0]);
        const std::string flag = flags + "NationIm_" + row[0] + ".png";
        if (IsGenericNation(id)) {
            EXPECT_FALSE(std::filesystem::exists(flag)) << flag;
        } else {
            EXPECT_EQ(PngSize(flag), std::make_pair(60, 40)) << flag;
        }
    }
}

TEST_F(WorldDatabase, EveryNationNamedElsewhereExists) {
    EXPECT_EQ(Int("SELECT COUNT(*) FROM (SELECT nationality AS n FROM team UNION ALL SELECT nationality FROM "
                  "driver "
                  "UNION ALL SELECT nation FROM track) WHERE n NOT IN (SELECT id FROM nation)"),
              0);
}

TEST_F(WorldDatabase, TenTeamsFromStrongestToWeakestWithDistinctNamesAndPictures) {
    const Rows teams = Query("SELECT id, handling, acceleration, topspeed FROM team");
    ASSERT_EQ(teams.size(), 10u);
    EXPECT_EQ(Int("SELECT COUNT(DISTINCT name) FROM team"), 10);
    EXPECT_EQ(Int("SELECT COUNT(DISTINCT principal) FROM team"), 10);
    // Each rating is capped by the same rating of the team before, and the first team by 5. The
    // starting sum lies just above 3 * 5, so the strict comparison below cannot fail for the first
    // team.
    double previous[3] = {5, 5, 5};
    double previousSum = 15.1;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        EXPECT_EQ(teams[i][0], std::to_string(i + 1));
        double sum = 0;
        for (int r = 0; r < 3; ++r) {
            // Column 0 is the id, so the ratings are columns 1 to 3.
            const double rating = std::stod(teams[i][r + 1]);
            EXPECT_GE(rating, 2.0);
            EXPECT_LE(rating, previous[r]) << "team " << i + 1;
            previous[r] = rating;
            sum += rating;
        }
        EXPECT_LE(sum, 14.0);
        // Single ratings may tie, but the sum must fall. After 4.5, 4.0, 3.5 (12.0) a team with
        // 4.5, 4.0, 3.0 (11.5) passes, and a second 12.0 fails.
        EXPECT_LT(sum, previousSum) << "team " << i + 1;
        previousSum = sum;
        const std::string picture = ProgramFolder() + "/Media/Teams/Team_" + teams[i][0] + ".png";
        EXPECT_EQ(PngSize(picture), std::make_pair(280, 160)) << picture;
    }
}

TEST_F(WorldDatabase, TwentyDriversEachInExactlyOneSeatFirstSeatListedFirst) {
    const Rows drivers = Query("SELECT id FROM driver");
    ASSERT_EQ(drivers.size(), 20u);
    for (std::size_t i = 0; i < drivers.size(); ++i) EXPECT_EQ(drivers[i][0], std::to_string(i + 1));

    // A multiset, so a driver placed in two teams counts 2 and a driver without a seat counts 0;
    // both differ from the 1 expected below.
    std::multiset<int> seated;
    for (const auto& team : Query("SELECT driver1, driver2 FROM team")) {
        const int first = std::stoi(team[0]);
        const int second = std::stoi(team[1]);
        // Strictly less also rules out one driver in both seats of a team.
        EXPECT_LT(first, second);
        seated.insert({first, second});
    }
    for (int id = 1; id <= 20; ++id) EXPECT_EQ(seated.count(id), 1u) << "driver " << id;

    // Born between 1960 and 2005, as Julian day numbers.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM driver WHERE dob NOT BETWEEN 2436935 AND 2453372"), 0);
}

// The lengths and records come from the lap survey; a record that does not
// fit its length (a circuit rebuilt, or the survey's scale changed, without
// running the survey again) shows as a speed no racing car averages.
TEST_F(WorldDatabase, SeventeenCircuitsWithClimatesAndRecordsOfWorldDrivers) {
    const Rows tracks = Query("SELECT id, climate, length, laprecord, lapholder FROM track");
    ASSERT_EQ(tracks.size(), 17u);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // Adds the circuit's id to any failure in this turn of the loop, since the checks below
        // print no id themselves.
        SCOPED_TRACE("circuit " + tracks[i][0]);
        EXPECT_EQ(tracks[i][0], std::to_string(i + 1));
        EXPECT_GE(std::stoi(tracks[i][1]), 1);
        EXPECT_LE(std::stoi(tracks[i][1]), 3);
        const double km = std::stod(tracks[i][2]);
        const int recordMs = std::stoi(tracks[i][3]);
        // Laps of 2.5 to 5 km that take a minute or more, as a grand prix lap does.
        EXPECT_GE(km, 2.5);
        EXPECT_LE(km, 5.0);
        // Fatal, unlike its neighbours: the record is a divisor below, and a zero must not get
        // there.
        ASSERT_GE(recordMs, 55000);
        EXPECT_LE(recordMs, 100000);
        // A record of 80000 ms over 4 km is 4 / (80000 / 3600000) = 180 km/h. The separate limits
        // on length and time would let 5 km in 55 s pass, which is 327 km/h; only the speed ties
        // the two together.
        const double kmPerHour = km / (recordMs / 3600000.0);
        EXPECT_GE(kmPerHour, 150.0);
        EXPECT_LE(kmPerHour, 260.0);
        // The holder must be one of the driver ids 1 to 20 that the driver test pins down.
        EXPECT_GE(std::stoi(tracks[i][4]), 1);
        EXPECT_LE(std::stoi(tracks[i][4]), 20);
    }
}

TEST_F(WorldDatabase, EverySeasonFigureStartsAtZero) {
    // Only season figures are checked; career totals are free to ship with values.
    EXPECT_EQ(
        Int("SELECT COUNT(*) FROM team WHERE seasonpts + seasonwins + seasonpoles + seasonpodiums <> 0"), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM driver WHERE seasonraces + seasonpts + seasonwins + seasonpoles + "
                  "seasonpodiums + qualifyingtime + lastracetime <> 0"),
              0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM track WHERE playerlaprecord <> 0"), 0);
}

}  // namespace

namespace {

TEST_F(WorldDatabase, DriverColumnsStandInTheOrderThePlayerRowIsInsertedBy) {
    std::string columns;
    for (const auto& row : Query("SELECT name FROM pragma_table_info('driver')")) columns += row[0] + " ";
    EXPECT_EQ(
        columns,
        "id name nationality dob pob careerraces careerpts championships careerwins careerpoles "
        "careerpodiums careerlaps seasonraces seasonpts seasonwins seasonpoles seasonpodiums qualifyingtime "
        "lastracetime ");
}

}  // namespace
