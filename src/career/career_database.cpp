/*
 * Writes the tables and rows that turn a copy of the world database into a career or quick-race
 * file. WriteNewCareer runs the row writers inside one transaction and adds the history table
 * after it; WriteQuickRaceOptions writes just the options part. CreateOptionsTable serves both, so
 * it opens no transaction itself. The inserts for the driver, gamedata and options rows go by
 * position, so their values must stay in step with the table columns.
 */
#include "career/career_database.hpp"

#include "career/driver.hpp"
#include "career/transaction.hpp"
#include "support/log.hpp"

namespace career {

// CreateGamedata fills these twelve columns by position: id, day, week and year are 1, then come
// the cash, three zero money totals and four relationships. A column added or moved here needs the
// same change there.
const std::string_view kCreateGamedataTable =
    "CREATE TABLE gamedata (id INTEGER PRIMARY KEY, day INTEGER, week INTEGER, year INTEGER, cash INTEGER, "
    "prizemoney INTEGER, gamblingmoney INTEGER, sponsormoney INTEGER, relboss INTEGER, relpitcrew INTEGER, "
    "relfans INTEGER, relfriends INTEGER)";

const std::string_view kCreateOptionsTable =
    "CREATE TABLE options (id INTEGER PRIMARY KEY, difficulty INTEGER, laps INTEGER, view INTEGER, volfx "
    "FLOAT, "
    "volmusic FLOAT, keyleft INTEGER, keyright INTEGER, keyup INTEGER, keydown INTEGER, keypause INTEGER, "
    "keyinfo INTEGER, radio INTEGER, map INTEGER, fuel INTEGER, damage INTEGER, tyres INTEGER, version TEXT)";

const std::string_view kCreateHistoryTable =
    "CREATE TABLE history (id INTEGER PRIMARY KEY, year INTEGER, track INTEGER, driver TEXT, team TEXT, "
    "position INTEGER, time INTEGER, points INTEGER)";

const std::string_view kCreateShopItemsTable =
    "CREATE TABLE shopitems (id INTEGER UNIQUE NOT NULL PRIMARY KEY, name STRING, itemtype INTEGER, "
    "value INTEGER, owned INTEGER, friendowned INTEGER)";

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

// The player's seat: whoever held it is left without a team.
void SeatPlayer(support::TSQLiter& db, const NewPlayer& player) {
    // A seat other than 2 counts as seat 1, so a bad value still gives the player a place.
    const bool firstSeat = player.seat != 2;
    support::LogMessage(firstSeat ? "Driver1" : "Driver2");
    db.Query(std::string("UPDATE team SET ") + (firstSeat ? "driver1" : "driver2") + " = " +
             Number(kPlayerDriverId) + " WHERE id = " + Number(player.team));
}

void CreateGamedata(support::TSQLiter& db) {
    db.Query(kCreateGamedataTable);
    const std::string relationship = Number(kStartingRelationship);
    db.Query("INSERT INTO gamedata VALUES(1, 1, 1, 1, " + Number(kStartingCash) + ", 0, 0, 0, " +
             relationship + ", " + relationship + ", " + relationship + ", " + relationship + ")");
}

void InsertTestTrack(support::TSQLiter& db) {
    // The columns are named here, so the track table may hold others, which take their defaults.
    db.Query("INSERT INTO track (id, name, nation, length, laprecord, lapholder) VALUES(" +
             Number(kTestTrackId) + ", 'Test Track', 61, 4.000, 0, 0)");
}

}  // namespace

int OpenForWriting(support::TSQLiter& db, std::string_view path) {
    const int result = db.Open(path);
    // SQLite keeps this setting per connection, not in the file, so it has to be sent after each
    // open, and before a transaction begins.
    db.Query("PRAGMA synchronous = OFF;");
    return result;
}

std::string OptionsRowStatement(int difficulty, int laps, std::string_view versionText) {
    // Eighteen values in the order of kCreateOptionsTable; the first is the row id 1.
    return "INSERT INTO options VALUES(1, " + Number(difficulty) + ", " + Number(laps) +
           ", 3, 1.0, 1.0, 37, 39, 38, 40, 27, 32, 1, 1, 1, 1, 1, '" + std::string(versionText) + "')";
}

int CreateOptionsTable(support::TSQLiter& db, int difficulty, int laps, std::string_view versionText) {
    // A transaction begun here would fail, because both callers already hold one and SQLite does
    // not nest BEGIN.
    db.Query(kCreateOptionsTable);
    const std::string insert = OptionsRowStatement(difficulty, laps, versionText);
    support::LogMessage(insert);
    db.Query(insert);
    return 0;
}

int InsertPlayerDriver(support::TSQLiter& db, const NewPlayer& player) {
    // The two placeholders are the name (1) and the birthplace (2), counted from 1 as SQLite does.
    // With the id, nation and birth date they make five values, and the fourteen zeros bring the
    // row to the nineteen columns of DriverColumns.
    sqlite3_stmt* stmt =
        db.Prepare("INSERT INTO driver VALUES(" + Number(kPlayerDriverId) + ", ?, " + Number(player.nation) +
                   ", " + Number(player.dob) + ", ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    db.BindText(stmt, 1, player.name);
    db.BindText(stmt, 2, player.birthplace);
    db.Step(stmt);
    db.Finalize(stmt);
    return 0;
}

int WriteNewCareer(support::TSQLiter& db, const NewPlayer& player, int difficulty,
                   std::string_view versionText) {
    {
        // The inner block ends the transaction before the history table is created. Grouping the
        // writes also spares SQLite a separate commit for each statement.
        Transaction transaction(db);
        InsertPlayerDriver(db, player);
        SeatPlayer(db, player);
        CreateGamedata(db);
        CreateOptionsTable(db, difficulty, kCareerLaps, versionText);
        InsertTestTrack(db);
    }
    db.Query(kCreateHistoryTable);
    // The result is 0 whatever happened above, so BuildCareerFile asks IsWholeCareer instead of
    // testing it.
    return 0;
}

int WriteQuickRaceOptions(support::TSQLiter& db, int difficulty, std::string_view versionText) {
    Transaction transaction(db);
    return CreateOptionsTable(db, difficulty, kQuickRaceLaps, versionText);
}

}  // namespace career
