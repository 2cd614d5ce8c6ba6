/*
 * Tests the SQLite connection class and its two ways of reading. Query keeps a whole result, which
 * NextRow and GetValue walk and LastQueryResult describes, while Prepare, BindText, Step,
 * ColumnText and Finalize work on one statement at a time. In both, a value that cannot be read
 * comes back as an empty string. The later tests open real files in a temporary folder, to check
 * the missing-file notice and switching between databases. LastQueryResult names no connection, so
 * it has to be read before another query replaces it.
 */
#include "support/sqliter.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/temp_folder.hpp"

namespace {

using namespace support;

// Two drivers and an empty table, in memory.
class Connection : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // connection that did not open.
        ASSERT_EQ(db_.Open(":memory:"), 0);
        db_.Query(
            "CREATE TABLE driver(id INTEGER PRIMARY KEY, name TEXT, nation TEXT);"
            "INSERT INTO driver VALUES(1, 'Jo\xC3\xABl Varenne', 'FRA');"
            "INSERT INTO driver VALUES(2, 'Mika Tarvo', NULL);"
            "CREATE TABLE empty(id INTEGER, note TEXT);");
    }
    TSQLiter db_;
};

// The first NextRow call lands on the first row instead of skipping it, so the loop sees both
// drivers. A NULL nation reads as empty text, which leaves the second entry ending in a slash.
TEST_F(Connection, QueryKeepsEveryRowForNextRowAndGetValue) {
    ASSERT_EQ(db_.Query("SELECT name, nation FROM driver ORDER BY id"), 0);
    EXPECT_EQ(LastQueryResult().rowCount, 2);
    EXPECT_EQ(LastQueryResult().columnCount, 2);
    std::vector<std::string> rows;
    while (db_.NextRow() == 1) rows.push_back(db_.GetValue("name") + "/" + db_.GetValue("nation"));
    EXPECT_EQ(rows, (std::vector<std::string>{"Jo\xC3\xABl Varenne/FRA", "Mika Tarvo/"}));
    EXPECT_EQ(db_.GetValue("name"), "");  // past the last row

    // Right after a query the first row reads without NextRow.
    db_.Query("SELECT name FROM driver ORDER BY id");
    // A new query also resets the position, which the loop above had left past the end.
    EXPECT_EQ(db_.GetValue("name"), "Jo\xC3\xABl Varenne");
}

// Column names must match exactly, case included. A wrong name gives no error, only the same empty
// text that a NULL gives.
TEST_F(Connection, GetValueOfAnUnknownColumnIsEmpty) {
    db_.Query("SELECT name, nation FROM driver WHERE id=1");
    EXPECT_EQ(db_.GetValue("nation"), "FRA");
    EXPECT_EQ(db_.GetValue("Nation"), "");
    EXPECT_EQ(db_.GetValue("team"), "");
}

TEST_F(Connection, AQueryWithoutRowsKeepsTheColumnCountButNoRows) {
    db_.Query("SELECT id, name, nation FROM driver");
    ASSERT_EQ(db_.Query("SELECT name FROM driver WHERE id=99"), 0);
    EXPECT_EQ(LastQueryResult().rowCount, 0);
    EXPECT_TRUE(LastQueryResult().values.empty());
    // The second query selects one column, so this 3 is still the count from the query before. Use
    // rowCount to decide whether there is anything to read.
    EXPECT_EQ(LastQueryResult().columnCount, 3);
    EXPECT_EQ(db_.NextRow(), 0);
    EXPECT_EQ(db_.GetValue("name"), "");
}

// Unlike a query that merely finds no rows, one that fails clears the column count as well.
TEST_F(Connection, AFailedQueryLeavesNothingOfTheQueryBefore) {
    db_.Query("SELECT name, nation FROM driver");
    EXPECT_NE(db_.Query("SELECT nosuchcolumn FROM driver"), 0);
    EXPECT_EQ(LastQueryResult().rowCount, 0);
    EXPECT_EQ(LastQueryResult().columnCount, 0);
    EXPECT_EQ(db_.NextRow(), 0);
    EXPECT_EQ(db_.GetValue("name"), "");
}

TEST_F(Connection, PreparedStatementsBindTextAndReadColumnsByExactName) {
    sqlite3_stmt* insert = db_.Prepare("INSERT INTO driver(id, name) VALUES(3, ?)");
    ASSERT_NE(insert, nullptr);
    // Parameters are numbered from 1. The quotes and the DROP TABLE in this text are stored as
    // plain characters, because bound text is never parsed as SQL.
    db_.BindText(insert, 1, "Sean O'Dare\"; DROP TABLE driver; --");
    EXPECT_EQ(db_.Step(insert), kSqliteDone);
    db_.Finalize(insert);

    sqlite3_stmt* select = db_.Prepare("SELECT name, nation FROM driver WHERE id=3");
    ASSERT_EQ(db_.Step(select), kSqliteRow);
    EXPECT_EQ(db_.ColumnText(select, "name"), "Sean O'Dare\"; DROP TABLE driver; --");
    EXPECT_EQ(db_.ColumnText(select, "Name"), "");    // case counts
    EXPECT_EQ(db_.ColumnText(select, "nation"), "");  // NULL
    // The id is a primary key, so one row at most can match and the second step ends the
    // statement.
    EXPECT_EQ(db_.Step(select), kSqliteDone);
    db_.Finalize(select);
}

TEST_F(Connection, BindingAnEmptyTextStoresTextNotNull) {
    // A view made by default carries no pointer at all; it is still a text.
    sqlite3_stmt* update = db_.Prepare("UPDATE driver SET nation=? WHERE id=1");
    // SQLite binds a null pointer as NULL, so BindText has to pass a real pointer with length 0
    // here.
    db_.BindText(update, 1, std::string_view());
    EXPECT_EQ(db_.Step(update), kSqliteDone);
    db_.Finalize(update);
    db_.Query("SELECT typeof(nation) FROM driver WHERE id=1");
    // An expression without an alias is named after its own text, so that text is the name to ask
    // for.
    EXPECT_EQ(db_.GetValue("typeof(nation)"), "text");
}

// Step, ColumnText and Finalize all accept the null statement, so a loop that runs while Step
// returns kSqliteRow simply never starts.
TEST_F(Connection, AFailedPrepareGivesAStatementThatNeverHasRows) {
    sqlite3_stmt* stmt = db_.Prepare("SELECT * FROM nosuchtable");
    EXPECT_EQ(stmt, nullptr);
    EXPECT_NE(db_.Step(stmt), kSqliteRow);
    EXPECT_EQ(db_.ColumnText(stmt, "name"), "");
    db_.Finalize(stmt);
}

TEST_F(Connection, ColumnLookUpsReadTheFirstRow) {
    EXPECT_EQ(db_.ColumnCount("driver"), 3);
    // The table declares two columns, but the look-up goes by the first row, and without a row it
    // reports 0.
    EXPECT_EQ(db_.ColumnCount("empty"), 0);
    EXPECT_EQ(db_.ColumnName("driver", 1), "name");
    EXPECT_EQ(db_.ColumnName("driver", 3), "");
    EXPECT_EQ(db_.ColumnName("empty", 0), "");
    // Column numbers start at 0. The ids are SQLite's own type codes, 1 for INTEGER and 3 for
    // TEXT, and a column past the end gives 0 and an empty name. Types belong to values in SQLite:
    // nation is TEXT here because the first driver has one, while the second holds NULL.
    const struct {
        int column;
        int id;
        const char* type;
    } cases[] = {{0, 1, "INTEGER"}, {1, 3, "TEXT"}, {2, 3, "TEXT"}, {5, 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(db_.ColumnTypeId("driver", c.column), c.id) << c.column;
        EXPECT_EQ(db_.ColumnType("driver", c.column), c.type) << c.column;
    }
    EXPECT_EQ(db_.ColumnTypeId("empty", 0), 0);
}

TEST_F(Connection, SchemaEntriesAreFoundByRootPage) {
    // An INTEGER PRIMARY KEY is the rowid itself and gets no separate index, so the schema holds
    // just the two tables.
    EXPECT_EQ(db_.TableCount(), 2);
    EXPECT_EQ(db_.TableName(0), "driver");
    EXPECT_EQ(db_.TableType(1), "table");
    EXPECT_EQ(db_.TableSQL(1), "CREATE TABLE empty(id INTEGER, note TEXT)");
    EXPECT_EQ(db_.RowCount("driver"), 2);
    EXPECT_EQ(db_.RowCount("empty"), 0);
}

TEST(ConnectionOpen, AnnouncesOnlyAMissingFileAndThenCreatesIt) {
    ::unsetenv("DISPLAY");  // the notification box then goes to standard error
    ::unsetenv("WAYLAND_DISPLAY");
    const TempFolder folder;
    const std::string path = folder / "Career.db";
    TSQLiter db;

    testing::internal::CaptureStderr();
    EXPECT_EQ(db.Open(":memory:"), 0);
    db.Close();
    // The second argument 1 keeps the notice quiet, even though the file does not exist yet.
    EXPECT_EQ(db.Open(path, 1), 0);
    db.Close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // quiet, and the file now exists

    // The quiet open created the file, so it must go before the next open can find it missing.
    std::filesystem::remove(path);
    testing::internal::CaptureStderr();
    EXPECT_EQ(db.Open(path), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no database file found:\n" + path + "\n");
    EXPECT_EQ(db.fileName, path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(ConnectionOpen, ReopeningSwitchesToTheOtherDatabase) {
    const TempFolder folder;
    TSQLiter db;
    db.Open(folder / "a.db", 1);
    db.Query("CREATE TABLE a(x); INSERT INTO a VALUES('from a');");
    // Opens b.db without closing a.db first. Table a must then be unknown, and its row must still
    // be there when a.db is opened again.
    db.Open(folder / "b.db", 1);
    EXPECT_NE(db.Query("SELECT x FROM a"), 0);
    db.Close();
    db.Open(folder / "a.db", 1);
    db.Query("SELECT x FROM a");
    EXPECT_EQ(db.GetValue("x"), "from a");
}

TEST(ConnectionDebugPrint, ShowsTheStatementAndRowsInColumnsOfTheGivenWidth) {
    TSQLiter db;
    db.Open(":memory:");
    db.Query("SELECT 'ab' AS short, 'abcdefgh' AS longer UNION ALL SELECT 'x', 'y'");
    testing::internal::CaptureStdout();
    // Cells are padded on the left to 5 characters, and longer text loses its beginning, so
    // "abcdefgh" prints as "defgh" and the heading "longer" as "onger".
    db.DebugPrint(5);
    const std::string expected =
        "\n** SQLite " + std::string(55, '*') +
        "\n"
        "SQL Query:SELECT 'ab' AS short, 'abcdefgh' AS longer UNION ALL SELECT 'x', 'y'\n"
        "Number of columns:2\n"
        "Number of rows:2\n"
        "\n"
        "short|onger|\n"
        "--------------\n"
        "   ab|defgh|\n"
        "    x|    y|\n\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
}

}  // namespace
