#pragma once
// Copies of tables and whole databases.
#include <memory>
#include <string_view>

#include "support/sqliter.hpp"

namespace support {

// Creates newName in the same database with table's columns as SQLite reads
// them (PRAGMA table_info: names, declared types, NOT NULL, the primary
// key; every name quoted), with its rows when withRows is 1. No statement
// text stored in the database is run. A missing table is announced in a
// notification box. Returns 0.
int DuplicateTable(TSQLiter& db, std::string_view table, std::string_view newName, int withRows);

// Copies the database file source (opened read-only) into the database
// destination, replacing its content, with SQLite's backup API: pages are
// copied, no statement stored in the source is run. Returns the open
// destination connection when it is ":memory:", else nullptr (the
// destination is closed again).
std::unique_ptr<TSQLiter> CopyDatabase(std::string_view source, std::string_view destination);

// The same between two open connections, which stay open (a connection
// onto itself copies nothing). Returns 0.
int CopyDatabaseTo(TSQLiter& source, TSQLiter& destination);

}  // namespace support
