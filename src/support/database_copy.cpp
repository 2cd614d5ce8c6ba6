#include "support/database_copy.hpp"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/system.hpp"
#include "support/sql_names.hpp"

namespace support {

namespace {

// Finalizes the statement when it goes out of scope.
class Statement {
  public:
    Statement(TSQLiter& db, std::string_view sql) : db_(db), stmt_(db.Prepare(sql)) {}
    ~Statement() { db_.Finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    bool NextRow() { return db_.Step(stmt_) == kSqliteRow; }

  private:
    TSQLiter& db_;
    sqlite3_stmt* stmt_;
};

std::string TableDefinition(TSQLiter& db, std::string_view table) {
    Statement lookup(db, "SELECT sql FROM sqlite_master WHERE type='table' AND name=?");
    db.BindText(lookup.get(), 1, table);
    return lookup.NextRow() ? db.ColumnText(lookup.get(), "sql") : "";
}

// Every value of every row, as stored, row after row; owned until freed.
class StoredRows {
  public:
    StoredRows(TSQLiter& db, std::string_view table) {
        Statement rows(db, "SELECT * FROM " + QuotedName(table));
        columns_ = sqlite3_column_count(rows.get());
        while (rows.NextRow()) {
            for (int j = 0; j < columns_; ++j)
                values_.push_back(sqlite3_value_dup(sqlite3_column_value(rows.get(), j)));
        }
    }
    ~StoredRows() {
        for (sqlite3_value* value : values_) sqlite3_value_free(value);
    }
    StoredRows(const StoredRows&) = delete;
    StoredRows& operator=(const StoredRows&) = delete;

    int Columns() const { return columns_; }
    std::size_t Rows() const { return columns_ > 0 ? values_.size() / columns_ : 0; }
    const sqlite3_value* At(std::size_t row, int column) const { return values_[row * columns_ + column]; }

  private:
    int columns_ = 0;
    std::vector<sqlite3_value*> values_;
};

// Copies every row with its values as they are stored (types and NULLs kept),
// writing each insert to standard output. The rows are read in full first:
// newName may name the table itself, whose scan would then meet its own
// inserts without end.
void CopyRows(TSQLiter& db, std::string_view table, std::string_view newName) {
    const StoredRows rows(db, table);
    const int columns = rows.Columns();
    if (columns == 0) return;
    std::string insert_sql = "INSERT INTO " + QuotedName(newName) + " VALUES(";
    for (int j = 0; j < columns; ++j) insert_sql += j == 0 ? "?" : ",?";
    insert_sql += ")";
    Statement insert(db, insert_sql);
    for (std::size_t row = 0; row < rows.Rows(); ++row) {
        for (int j = 0; j < columns; ++j) sqlite3_bind_value(insert.get(), j + 1, rows.At(row, j));
        char* expanded = sqlite3_expanded_sql(insert.get());
        platform::Print(expanded != nullptr ? expanded : insert_sql.c_str());
        sqlite3_free(expanded);
        db.Step(insert.get());
        db.Reset(insert.get());
    }
}

std::string AttachedPath(TSQLiter& source) {
    const char* path = source.handle != nullptr ? sqlite3_db_filename(source.handle, "main") : nullptr;
    return path != nullptr ? std::string(path) : source.fileName;
}

}  // namespace

int DuplicateTable(TSQLiter& db, std::string_view table, std::string_view newName, int withRows) {
    const std::string definition = TableDefinition(db, table);
    if (definition.empty()) {
        platform::Notify("Table not found:" + std::string(table), false);
        return 0;
    }
    db.Query(RenamedTableDefinition(definition, newName));
    if (withRows == 1) CopyRows(db, table, newName);
    return 0;
}

int CopyDatabaseTo(TSQLiter& source, TSQLiter& destination) {
    {
        Statement definitions(source, "SELECT sql FROM sqlite_master WHERE sql Not Null");
        while (definitions.NextRow()) destination.Query(destination.ColumnText(definitions.get(), "sql"));
    }
    {
        Statement attach(destination, "ATTACH DATABASE ? AS filedb");
        destination.BindText(attach.get(), 1, AttachedPath(source));
        destination.Step(attach.get());
    }
    {
        Statement tables(destination, "SELECT name FROM main.sqlite_master WHERE Type='table'");
        while (tables.NextRow()) {
            const std::string name = QuotedName(destination.ColumnText(tables.get(), "name"));
            // Its rows are written by the inserts into AUTOINCREMENT tables
            // already; the source's own counters replace them.
            if (name == "\"sqlite_sequence\"") destination.Query("DELETE FROM main.sqlite_sequence");
            destination.Query("INSERT INTO main." + name + " SELECT * FROM filedb." + name);
        }
    }
    // Detached again, so that the source file is not held and a later copy
    // can attach under the same name.
    destination.Query("DETACH DATABASE filedb");
    return 0;
}

std::unique_ptr<TSQLiter> CopyDatabase(std::string_view source, std::string_view destination) {
    auto target = std::make_unique<TSQLiter>();
    target->Open(destination, 1);
    TSQLiter origin;
    origin.Open(source, 0);
    CopyDatabaseTo(origin, *target);
    origin.Close();
    if (destination == ":memory:") return target;
    target->Close();
    return nullptr;
}

}  // namespace support
