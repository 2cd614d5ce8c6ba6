#pragma once
// The career and quick-race database files: the tables a career adds to its
// copy of the world database, the rows a new career writes, and the groups
// those writes share a transaction in.
#include <string>
#include <string_view>

#include "support/sqliter.hpp"

namespace career {

// The world database of the program folder; the game only reads it.
inline constexpr std::string_view kWorldDatabasePath = "Database/KVTA.db";
inline constexpr std::string_view kQuickRaceFileName = "QuickRace.db";

inline constexpr int kTestTrackId = 18;
inline constexpr int kStartingCash = 1000;
inline constexpr int kStartingRelationship = 50;
inline constexpr int kCareerLaps = 10;
inline constexpr int kQuickRaceLaps = 5;

extern const std::string_view kCreateGamedataTable;
extern const std::string_view kCreateOptionsTable;
extern const std::string_view kCreateHistoryTable;
extern const std::string_view kCreateShopItemsTable;

// Opens a database that the game will write to. Writes are not waited for on
// disk: a career is saved value by value as it is played. Returns SQLite's
// result code of the open.
int OpenForWriting(support::TSQLiter& db, std::string_view path);

// The options row: view 3, full volumes, the arrow keys, Escape and Space,
// every race aid on.
std::string OptionsRowStatement(int difficulty, int laps, std::string_view versionText);
// Creates table options with its one row; joins the transaction in force.
int CreateOptionsTable(support::TSQLiter& db, int difficulty, int laps, std::string_view versionText);

// What the new-player screen chose.
struct NewPlayer {
    std::string name;  // as typed: bound, never part of the statement text
    int nation = 0;
    int dob = 0;             // Julian day number
    std::string birthplace;  // as typed: bound
    int team = 0;
    int seat = 1;  // 1 or 2: which seat of the team the player takes
};

// Inserts driver row 21 by position: the player's details and fourteen zeros.
int InsertPlayerDriver(support::TSQLiter& db, const NewPlayer& player);

// The career's own rows in one transaction (driver row 21, the seat, the
// gamedata table and row, the options table and row, track row 18), then
// the history table. The shop table is the shop's, in a transaction of its
// own. The career starts on day 1 of week 1 of season 1.
int WriteNewCareer(support::TSQLiter& db, const NewPlayer& player, int difficulty,
                   std::string_view versionText);

// The quick-race file's options table and row, in one transaction.
int WriteQuickRaceOptions(support::TSQLiter& db, int difficulty, std::string_view versionText);

}  // namespace career
