#include "support/database_copy.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.hpp"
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

// A declared column type as SQLite's own parser keeps it ("INTEGER",
// "VARCHAR(20)"): words, digits, signs, commas and parentheses only, or
// nothing.
std::string PlainType(const std::string& type) {
    for (const char c : type) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '_' || c == '(' ||
                           c == ')' || c == ',' || c == '+' || c == '-' || c == '.';
        if (!plain) return "";
    }
    return type;
}

// "CREATE TABLE newName(...)" from the table's column list as SQLite reads
// it (names, declared types, NOT NULL, the primary key), every name quoted:
// no text stored in the file becomes part of a statement. Empty when the
// table does not exist.
std::string TableDefinition(TSQLiter& db, std::string_view table, std::string_view newName) {
    Statement columns(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?) ORDER BY cid");
    db.BindText(columns.get(), 1, table);
    std::string list;
    std::vector<std::pair<int, std::string>> key;
    while (columns.NextRow()) {
        const std::string name = db.ColumnText(columns.get(), "name");
        const std::string type = PlainType(db.ColumnText(columns.get(), "type"));
        if (!list.empty()) list += ", ";
        list += QuotedName(name);
        if (!type.empty()) list += " " + type;
        if (db.ColumnText(columns.get(), "notnull") == "1") list += " NOT NULL";
        const int pk = std::atoi(db.ColumnText(columns.get(), "pk").c_str());
        if (pk > 0) key.emplace_back(pk, name);
    }
    if (list.empty()) return "";
    std::sort(key.begin(), key.end());
    for (std::size_t i = 0; i < key.size(); ++i)
        list +=
            (i == 0 ? ", PRIMARY KEY(" : ", ") + QuotedName(key[i].second) + (i + 1 == key.size() ? ")" : "");
    return "CREATE TABLE " + QuotedName(newName) + " (" + list + ")";
}

// Runs one statement the program wrote, and nothing after it.
void RunOne(TSQLiter& db, const std::string& sql) {
    Statement statement(db, sql);
    db.Step(statement.get());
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

}  // namespace

int DuplicateTable(TSQLiter& db, std::string_view table, std::string_view newName, int withRows) {
    const std::string definition = TableDefinition(db, table, newName);
    if (definition.empty()) {
        platform::Notify("Table not found:" + std::string(table), false);
        return 0;
    }
    RunOne(db, definition);
    if (withRows == 1) CopyRows(db, table, newName);
    return 0;
}

int CopyDatabaseTo(TSQLiter& source, TSQLiter& destination) {
    // SQLite copies the pages as they are: no statement stored in the source
    // (a table's definition, a trigger, a view) is run by the copy.
    if (source.handle == nullptr || destination.handle == nullptr || source.handle == destination.handle)
        return 0;
    sqlite3_backup* backup = sqlite3_backup_init(destination.handle, "main", source.handle, "main");
    if (backup == nullptr) return 0;
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return 0;
}

std::unique_ptr<TSQLiter> CopyDatabase(std::string_view source, std::string_view destination) {
    auto target = std::make_unique<TSQLiter>();
    target->Open(destination, 1);
    const std::string path = platform::ResolvePath(source);
    if (platform::GetFileKind(path) == platform::FileKind::None)
        platform::Notify("no database file found:\n" + std::string(source), false);
    // Read only: opening it never changes or creates the source.
    TSQLiter origin;
    origin.fileName = source;
    if (sqlite3_open_v2(path.c_str(), &origin.handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        CopyDatabaseTo(origin, *target);
    origin.Close();
    if (destination == ":memory:") return target;
    target->Close();
    return nullptr;
}

}  // namespace support
