#pragma once
// Reads the columns of the current row of a prepared statement by name, with
// the conversions the world tables use.
#include <string>
#include <string_view>

#include "support/sqliter.hpp"

namespace career {

class RowReader {
  public:
    RowReader(support::TSQLiter& db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}

    std::string Text(std::string_view column) const { return db_.ColumnText(stmt_, column); }
    int Int(std::string_view column) const;
    float Float(std::string_view column) const;

  private:
    support::TSQLiter& db_;
    sqlite3_stmt* stmt_;
};

// Prepares "SELECT * FROM " + table and hands each row to visit; returns the
// number of rows. A missing table gives no rows.
template <typename Visit>
int ForEachRow(support::TSQLiter& db, std::string_view table, Visit visit) {
    sqlite3_stmt* stmt = db.Prepare("SELECT * FROM " + std::string(table));
    int rows = 0;
    while (db.Step(stmt) == support::kSqliteRow) {
        visit(RowReader(db, stmt));
        ++rows;
    }
    db.Finalize(stmt);
    return rows;
}

}  // namespace career
