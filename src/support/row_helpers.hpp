#pragma once
// Reading and writing one column of one row picked by its id. Table and
// column names are fixed names of the calling code; values are bound.
#include <string>
#include <string_view>

#include "support/sqliter.hpp"

namespace support {

// The program's one connection: the application state's Database is this
// object, so the short forms and the loaders read whichever file the game
// has open. Tools and tests may point the short forms at a connection of
// their own with SetSharedDatabase.
TSQLiter& ProgramDatabase();
void SetSharedDatabase(TSQLiter& connection);
TSQLiter& SharedDatabase();

// An id below 1 reads nothing and gives 0, 0.0 or the empty text, as does a
// missing row, table or column.
int SelectInt(TSQLiter& db, std::string_view column, std::string_view table, int id);
float SelectFloat(TSQLiter& db, std::string_view column, std::string_view table, int id);
std::string SelectString(TSQLiter& db, std::string_view column, std::string_view table, int id);
int SelectInt(std::string_view column, std::string_view table, int id);
float SelectFloat(std::string_view column, std::string_view table, int id);
std::string SelectString(std::string_view column, std::string_view table, int id);

// Each write is its own transaction, unless one is already open, which it
// then joins. Id 0 writes the column of every row. Return 0.
int UpdateInt(TSQLiter& db, std::string_view table, std::string_view column, int value, int id);
int UpdateFloat(TSQLiter& db, std::string_view table, std::string_view column, float value, int id);
int UpdateString(TSQLiter& db, std::string_view table, std::string_view column, std::string_view value,
                 int id);
int UpdateInt(std::string_view table, std::string_view column, int value, int id);
int UpdateFloat(std::string_view table, std::string_view column, float value, int id);
int UpdateString(std::string_view table, std::string_view column, std::string_view value, int id);

}  // namespace support
