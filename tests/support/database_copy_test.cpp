/*
 * Copies whole databases and single tables with real SQLite files and in-memory databases, then
 * queries the results. Source files are written in inner blocks, so the writing connection is gone
 * before the copy starts. Values flattens a query result into one string for comparison, and
 * OpenHandlesOf asks the system whether a copy left a file open. The table tests also capture
 * standard output or standard error, where the copied rows and the notice of a missing table are
 * printed.
 */
#include "support/database_copy.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/temp_folder.hpp"

namespace {

using namespace support;

// How many of this process's open files are the given file.
int OpenHandlesOf(const std::string& file) {
    // The links under /proc/self/fd point to resolved absolute paths, so the wanted path is
    // resolved the same way. The file must exist, or canonical throws.
    const std::filesystem::path wanted = std::filesystem::canonical(file);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // The overload with an error code passes over a descriptor that can't be read, where the
        // other one would throw.
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target == wanted) ++count;
    }
    return count;
}

// Joins the values row after row with no mark between rows. Null and empty values both leave
// nothing between their commas, so a result can end in a comma, and no rows give an empty string.
// The result is fetched without naming a connection, so it's read right after the query.
std::string Values(TSQLiter& db, const std::string& sql) {
    db.Query(sql);
    std::string joined;
    const auto& values = LastQueryResult().values;
    for (std::size_t i = 0; i < values.size(); ++i) joined += (i == 0 ? "" : ",") + values[i];
    return joined;
}

TEST(CopyDatabase, CopiesEveryTableIndexAndRowFromAFileWhosePathHoldsAQuote) {
    const TempFolder temp;
    // The quote in the folder name would end an SQL string literal early if the path went into an
    // ATTACH statement unescaped.
    const std::string folder = temp / "it's here";
    std::filesystem::create_directories(folder);
    const std::string source = folder + "/KVTA.db";
    {
        TSQLiter world;
        world.Open(source, 1);
        // AUTOINCREMENT makes SQLite keep a counter in sqlite_sequence. Deleting row 2 leaves that
        // counter at 2 while the highest id is 1, so a copied counter differs from one rebuilt
        // from the rows. The table called order needs quotes because its name is a keyword.
        world.Query(
            "CREATE TABLE team(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT);"
            "CREATE TABLE \"order\"(id INTEGER, place INTEGER);"
            "CREATE INDEX team_name ON team(name);"
            "INSERT INTO team(name) VALUES('Falcon'), ('Orbis');"
            "DELETE FROM team WHERE id=2;"
            "INSERT INTO \"order\" VALUES(1, 7);");
    }
    auto copy = CopyDatabase(source, ":memory:");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Values(*copy, "SELECT id, name FROM team"), "1,Falcon");
    EXPECT_EQ(Values(*copy, "SELECT place FROM \"order\""), "7");
    EXPECT_EQ(Values(*copy, "SELECT name FROM sqlite_master WHERE type='index'"), "team_name");
    // The counter comes over once, from the source.
    EXPECT_EQ(Values(*copy, "SELECT name, seq FROM sqlite_sequence"), "team,2");
    // The source is no longer attached, so a second copy can attach it again.
    CopyDatabaseTo(*copy, *copy);
    // Each database gives its number, name and file. An in-memory one has no file, hence the
    // trailing comma, and a source still attached would add three more values.
    EXPECT_EQ(Values(*copy, "PRAGMA database_list"), "0,main,");
}

TEST(CopyDatabase, IntoAFileClosesItAndGivesNoConnection) {
    const TempFolder temp;
    const std::string folder = temp.path();
    {
        TSQLiter world;
        world.Open(folder + "/KVTA.db", 1);
        world.Query("CREATE TABLE nation(id INTEGER, name TEXT); INSERT INTO nation VALUES(1, 'Velmark');");
    }
    EXPECT_EQ(CopyDatabase(folder + "/KVTA.db", folder + "/Save.db"), nullptr);
    // The handles are counted before the test opens Save.db itself, since its own connection would
    // be counted too.
    EXPECT_EQ(OpenHandlesOf(folder + "/Save.db"), 0) << "the copy is still open";
    EXPECT_EQ(OpenHandlesOf(folder + "/KVTA.db"), 0) << "the source is still open";
    TSQLiter save;
    save.Open(folder + "/Save.db", 1);
    EXPECT_EQ(Values(save, "SELECT name FROM nation"), "Velmark");
}

TEST(DuplicateTable, RenamesOnlyTheTableAndKeepsEveryValue) {
    TSQLiter db;
    db.Open(":memory:");
    // Two column names begin with the table's name, so replacing "team" throughout the definition
    // would rename them as well. The column team_colour has no type, so SQLite stores the text
    // 'red' and the integer 7 as they are given.
    db.Query(
        "CREATE TABLE team (id INTEGER, teamname TEXT, team_colour, budget REAL);"
        "INSERT INTO team VALUES(1, 'Falcon', 'red', 2.5), (2, NULL, 7, NULL);");
    testing::internal::CaptureStdout();
    // The last argument of 1 copies the rows and prints the insert statements; 0, used further
    // down, copies the structure alone.
    DuplicateTable(db, "team", "team_backup", 1);
    const std::string printed = testing::internal::GetCapturedStdout();

    db.Query("SELECT sql FROM sqlite_master WHERE name='team_backup'");
    EXPECT_EQ(
        db.GetValue("sql"),
        "CREATE TABLE \"team_backup\" (\"id\" INTEGER, \"teamname\" TEXT, \"team_colour\", \"budget\" REAL)");
    // typeof shows the stored type, which the value as text would hide: 7 must still be an
    // integer. The second row's null budget is the empty value after the last comma.
    EXPECT_EQ(Values(db, "SELECT typeof(teamname), typeof(team_colour), budget FROM team_backup ORDER BY id"),
              "text,text,2.5,null,integer,");
    EXPECT_NE(printed.find("INSERT INTO \"team_backup\" VALUES(1,'Falcon','red',2.5)"), std::string::npos);

    DuplicateTable(db, "team", "team_shape", 0);
    EXPECT_EQ(Values(db, "SELECT COUNT(*) FROM team_shape"), "0");
}

TEST(CopyDatabase, AFileWhoseStoredStatementsAttachAnotherCreatesNoFile) {
    const TempFolder temp;
    const std::string crafted = temp / "crafted.db";
    const std::string planted = temp / "planted.db";
    {
        TSQLiter file;
        file.Open(crafted, 1);
        // With writable_schema on, this connection may update sqlite_master, which SQLite
        // otherwise refuses.
        file.Query(
            "CREATE TABLE team(id INTEGER PRIMARY KEY, name TEXT NOT NULL); INSERT INTO team VALUES(1, "
            "'Falcon');"
            "PRAGMA writable_schema=ON;");
        // The stored definition carries more statements after its own.
        file.Query(
            "UPDATE sqlite_master SET sql = 'CREATE TABLE team(id INTEGER PRIMARY KEY, name TEXT NOT NULL);"
            " ATTACH DATABASE ''" +
            planted + "'' AS planted; CREATE TABLE planted.t(x)' WHERE name = 'team'");
    }
    // Both ways of copying read the stored definition. Handing its whole text to Query would also
    // run the ATTACH behind the first statement and create planted.db.
    const struct {
        const char* what;
        std::function<void()> copy;
    } cases[] = {
        {"CopyDatabase",
         [&] {
             auto copy = CopyDatabase(crafted, ":memory:");
             // A failed assertion leaves only this lambda, so the loop still checks for the
             // planted file.
             ASSERT_NE(copy, nullptr);
             EXPECT_EQ(Values(*copy, "SELECT name FROM team"), "Falcon");
         }},
        {"DuplicateTable",
         [&] {
             TSQLiter db;
             db.Open(crafted, 1);
             testing::internal::CaptureStdout();
             DuplicateTable(db, "team", "team_copy", 1);
             testing::internal::GetCapturedStdout();
             EXPECT_EQ(Values(db, "SELECT id, name FROM team_copy"), "1,Falcon");
             // The new definition consists of the columns, with NOT NULL kept and the key as a
             // clause of its own, and ends there.
             EXPECT_EQ(
                 Values(db, "SELECT sql FROM sqlite_master WHERE name = 'team_copy'"),
                 "CREATE TABLE \"team_copy\" (\"id\" INTEGER, \"name\" TEXT NOT NULL, PRIMARY KEY(\"id\"))");
         }},
    };
    for (const auto& c : cases) {
        c.copy();
        EXPECT_FALSE(std::filesystem::exists(planted)) << c.what;
    }
}

// The cases vary letter case, spacing, IF NOT EXISTS and the three quoting styles. In te"am the
// quote is part of the name and is written doubled inside the definition. Each table has a column
// called team, which must keep its name when the table gets a new one.
TEST(DuplicateTable, FindsTheNameInEveryFormOfDefinition) {
    const struct {
        const char* table;
        const char* definition;
    } cases[] = {
        {"team", "create table if not exists team(teamid, team)"},
        {"team", "CREATE TABLE [team](teamid, team)"},
        {"te\"am", "CREATE TABLE \"te\"\"am\" (teamid, team)"},
        {"team", "CREATE  TABLE\n`team`\n(teamid, team)"},
    };
    for (const auto& c : cases) {
        TSQLiter db;
        db.Open(":memory:");
        ASSERT_EQ(db.Query(c.definition), 0) << c.definition;
        DuplicateTable(db, c.table, "copy", 0);
        // Query gives 0 on success, so this proves that the copy exists under its new name and
        // that both columns kept theirs.
        EXPECT_EQ(db.Query("SELECT teamid, team FROM copy"), 0) << c.definition;
    }
}

TEST(DuplicateTable, OntoAnExistingTableCopiesEachRowOnce) {
    // Table names are case-blind, so "Team" is team itself: the rows must be
    // read in full before the first insert, or the copy reads its own inserts.
    TSQLiter db;
    db.Open(":memory:");
    db.Query("CREATE TABLE team(name TEXT); INSERT INTO team VALUES('Falcon'), ('Orbis');");
    testing::internal::CaptureStdout();
    DuplicateTable(db, "team", "Team", 1);
    testing::internal::GetCapturedStdout();
    // The rowid order puts the two original rows first and their copies after them. Reading its
    // own inserts would give more than four values.
    EXPECT_EQ(Values(db, "SELECT name FROM team ORDER BY rowid"), "Falcon,Orbis,Falcon,Orbis");
}

// With neither display variable set, the notice goes to standard error, where it can be captured.
TEST(DuplicateTable, AnnouncesAMissingTable) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    TSQLiter db;
    db.Open(":memory:");
    testing::internal::CaptureStderr();
    DuplicateTable(db, "team", "team_backup", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Table not found:team\n");
}

}  // namespace
