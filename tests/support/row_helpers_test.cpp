/*
 * Checks helpers that read or write one column of a table by row id without being handed a
 * connection. They reach the database through SetSharedDatabase, so the fixture opens an in-memory
 * database and registers it before a test body runs. Most tests write with an Update call and read
 * back with a Select call, which covers binding, number conversion and transactions together. Two
 * look at the raw handle instead, to count statements or to see whether a transaction is still
 * open.
 */
#include "support/row_helpers.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace support;

// The career's single-row tables and a two-row table, in the shared
// connection the short forms use.
class RowHelpers : public testing::Test {
  protected:
    void SetUp() override {
        db_.Open(":memory:");
        SetSharedDatabase(db_);
        db_.Query(
            "CREATE TABLE gamedata(id INTEGER PRIMARY KEY, cash INTEGER, note TEXT, rate REAL, loose);"
            "INSERT INTO gamedata VALUES(1, 25000, '12abc', 0.75, NULL);"
            "CREATE TABLE team(id INTEGER PRIMARY KEY, driver1 INTEGER, name TEXT);"
            "INSERT INTO team VALUES(1, 1, 'Falcon'), (2, 2, 'Orbis');");
    }
    // Reads the first column of the first row under whatever name SQLite gave it, so an expression
    // such as group_concat(driver1) needs no alias. The SQL must select at least one column, or
    // at(0) throws.
    std::string Stored(const std::string& sql) {
        db_.Query(sql);
        return db_.GetValue(LastQueryResult().columnNames.at(0));
    }
    TSQLiter db_;
};

TEST_F(RowHelpers, ReadOneColumnOfOneRowConverted) {
    EXPECT_EQ(SelectInt("cash", "gamedata", 1), 25000);
    EXPECT_EQ(SelectInt("note", "gamedata", 1), 12);
    // The fraction is cut off, not rounded: 0.75 reads as 0.
    EXPECT_EQ(SelectInt("rate", "gamedata", 1), 0);
    EXPECT_EQ(SelectInt("loose", "gamedata", 1), 0);
    EXPECT_FLOAT_EQ(SelectFloat("rate", "gamedata", 1), 0.75f);
    EXPECT_EQ(SelectString("name", "team", 2), "Orbis");
}

// A missing row, table or column gives the same result as a stored zero or empty text, so callers
// cannot tell these apart from the value alone.
TEST_F(RowHelpers, NoRowTableOrColumnReadsAsNothing) {
    const struct {
        const char* column;
        const char* table;
        int id;
    } cases[] = {{"cash", "gamedata", 0},
                 {"cash", "gamedata", -1},
                 {"cash", "gamedata", 9},
                 {"cash", "nosuchtable", 1},
                 {"nosuchcolumn", "gamedata", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(SelectInt(c.column, c.table, c.id), 0) << c.column << " " << c.table << " " << c.id;
        EXPECT_EQ(SelectFloat(c.column, c.table, c.id), 0.0f);
        EXPECT_EQ(SelectString(c.column, c.table, c.id), "");
    }
}

// SQLite's own trace counts the statements that start running, which shows that the zero results
// come from an early return and not from a search that found nothing.
TEST_F(RowHelpers, AnIdBelowOneNeverTouchesTheDatabase) {
    int statements = 0;
    sqlite3_trace_v2(
        db_.handle, SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void*) {
            // SQLite takes a plain function pointer, so the lambda captures nothing and gets the
            // counter through the context pointer passed last.
            ++*static_cast<int*>(count);
            return 0;
        },
        &statements);
    EXPECT_EQ(SelectInt("cash", "gamedata", 0), 0);
    EXPECT_EQ(SelectFloat("rate", "gamedata", -1), 0.0f);
    EXPECT_EQ(SelectString("name", "team", -5), "");
    EXPECT_EQ(statements, 0);
    // A valid id must raise the count to exactly 1; otherwise a trace that never fires would also
    // pass the check above.
    EXPECT_EQ(SelectInt("cash", "gamedata", 1), 25000);
    EXPECT_EQ(statements, 1);
}

// The int and float readings of one text may differ: "1e3" stops at the letter and gives 1 as an
// int, but 1000 as a float. An int too large is held at 2147483647, and text without a leading
// number gives 0.
TEST_F(RowHelpers, LeadingNumbersFollowTheTextRules) {
    const struct {
        const char* text;
        int as_int;
        float as_float;
    } cases[] = {{"  -42xyz", -42, -42.0f},
                 {"+7", 7, 7.0f},
                 {"2.5", 2, 2.5f},
                 {"abc", 0, 0.0f},
                 {"", 0, 0.0f},
                 {"1e3", 1, 1000.0f},
                 {"--3", 0, 0.0f},
                 {"99999999999", 2147483647, 99999999999.0f}};
    for (const auto& c : cases) {
        UpdateString("gamedata", "note", c.text, 1);
        EXPECT_EQ(SelectInt("note", "gamedata", 1), c.as_int) << c.text;
        EXPECT_FLOAT_EQ(SelectFloat("note", "gamedata", 1), c.as_float) << c.text;
    }
}

TEST_F(RowHelpers, WritesBindTheValueAndIdZeroWritesEveryRow) {
    // The apostrophe would end a quoted SQL literal, so this name arrives whole only when it is
    // bound as a parameter.
    UpdateString("team", "name", "O'Rourke Racing", 2);
    EXPECT_EQ(SelectString("name", "team", 2), "O'Rourke Racing");
    EXPECT_EQ(SelectString("name", "team", 1), "Falcon");

    // Id 0 reads nothing but writes the whole table: driver1 held 1 and 2, and both rows become 5.
    UpdateInt("team", "driver1", 5, 0);
    EXPECT_EQ(Stored("SELECT group_concat(driver1) FROM team"), "5,5");

    UpdateInt("gamedata", "cash", -300, 1);
    EXPECT_EQ(SelectInt("cash", "gamedata", 1), -300);
    EXPECT_EQ(UpdateInt("nosuchtable", "cash", 1, 1), 0);
    // Autocommit is nonzero only while no transaction is open.
    EXPECT_NE(sqlite3_get_autocommit(db_.handle), 0) << "the failed write left its transaction open";
}

TEST_F(RowHelpers, FloatsAreWrittenWithNineDigitsWhateverTheLocale) {
    // The float nearest to 2.1 is about 2.0999999046, which is 2.09999990 in nine significant
    // digits. The column is TEXT, so the digits are stored just as written.
    UpdateFloat("gamedata", "note", 2.1f, 1);
    EXPECT_EQ(SelectString("note", "gamedata", 1), "2.09999990");
    UpdateFloat("gamedata", "note", 1.0f, 1);
    EXPECT_EQ(SelectString("note", "gamedata", 1), "1.00000000");

    // A locale that writes a comma for the decimal point, built for the test.
    const std::string locales = std::string(KORVANTA_BINARY_DIR) + "/test_scratch/locales";
    std::filesystem::create_directories(locales);
    const std::string build = "localedef -i de_DE -f UTF-8 '" + locales + "/de_DE.UTF-8' >/dev/null 2>&1";
    // The compiled locale stays in the build folder, so later runs skip this step. Its exit status
    // is ignored because a failed build shows up as a null result from setlocale.
    if (!std::filesystem::exists(locales + "/de_DE.UTF-8")) (void)std::system(build.c_str());
    ::setenv("LOCPATH", locales.c_str(), 1);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the machine lacks localedef or the de_DE locale source (Debian's locales package)";
    char probe[16];
    // Proves that printf-style output really uses a comma now; without that the checks below would
    // pass for the wrong reason.
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5");

    UpdateFloat("gamedata", "note", 2.1f, 1);
    const std::string stored = SelectString("note", "gamedata", 1);
    const float read = SelectFloat("note", "gamedata", 1);
    // The locale belongs to the whole process, so it is put back once both values have been read
    // under the comma locale.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(stored, "2.09999990");
    EXPECT_FLOAT_EQ(read, 2.1f);
}

TEST_F(RowHelpers, AWriteInsideAnOpenTransactionJoinsIt) {
    db_.Query("BEGIN;");
    db_.Query("INSERT INTO team VALUES(3, 3, 'Kestrel');");
    // Had this write begun or committed a transaction of its own, the ROLLBACK could not undo it,
    // and cash would stay at 100.
    UpdateInt("gamedata", "cash", 100, 1);
    db_.Query("ROLLBACK;");
    EXPECT_EQ(SelectString("name", "team", 3), "");
    EXPECT_EQ(SelectInt("cash", "gamedata", 1), 25000);
}

}  // namespace
