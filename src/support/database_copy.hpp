#pragma once
// Copies of tables and whole databases.
#include <memory>
#include <string_view>

#include "support/sqliter.hpp"

namespace support {

// Creates newName with table's definition in the same database, with its
// rows when withRows is 1. A missing table is announced in a notification
// box. Returns 0.
int DuplicateTable(TSQLiter& db, std::string_view table, std::string_view newName, int withRows);

// Copies every definition and row of the database file source into the
// database destination. Returns the open destination connection when it is
// ":memory:", else nullptr (the destination is closed again).
std::unique_ptr<TSQLiter> CopyDatabase(std::string_view source, std::string_view destination);

// The same between two open connections, which stay open. Returns 0.
int CopyDatabaseTo(TSQLiter& source, TSQLiter& destination);

}  // namespace support
