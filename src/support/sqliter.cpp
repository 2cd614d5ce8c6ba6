/*
 * Wraps a SQLite connection and offers two ways to run SQL. Query executes whole texts and
 * collects the rows as strings in one result shared by all connections, which NextRow and GetValue
 * then walk; the next Query on any connection replaces it. Prepare, Step, ColumnText and Finalize
 * work on a statement the caller holds and leave the shared result alone. Of the table helpers,
 * those for columns use a temporary statement, while those for the schema and RowCount go through
 * Query. Each connection object is listed from construction to destruction.
 */
#include "support/sqliter.hpp"

#include <sqlite3.h>

#include <algorithm>

#include "platform/files.hpp"
#include "platform/system.hpp"
#include "support/number_text.hpp"

namespace support {

namespace {

constexpr std::string_view kMemoryDatabase = ":memory:";

TSQLiterResult& Result() {
    static TSQLiterResult result;
    return result;
}

// A function static is ready even when a TSQLiter that is itself static registers during startup.
// It is complete before that constructor ends, so it is also destroyed after that object.
std::vector<TSQLiter*>& InstanceList() {
    static std::vector<TSQLiter*> instances;
    return instances;
}

// The byte count keeps text whole when it holds zero bytes.
std::string TextOf(const unsigned char* text, int bytes) {
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text), bytes);
}

// A statement over "SELECT * FROM " + table, stepped to its first row,
// finalized when it goes out of scope.
class FirstRow {
  public:
    FirstRow(TSQLiter& db, std::string_view table) : db_(db) {
        stmt_ = db_.Prepare("SELECT * FROM " + std::string(table));
        // A failed Prepare gives a null statement, for which Step never reports a row, so a bad
        // table name looks like an empty table.
        has_row_ = db_.Step(stmt_) == kSqliteRow;
    }
    ~FirstRow() { db_.Finalize(stmt_); }
    // A copy would finalize the same statement a second time.
    FirstRow(const FirstRow&) = delete;
    FirstRow& operator=(const FirstRow&) = delete;

    // True when there is a row holding that 0-based column.
    bool HasColumn(int column) const { return has_row_ && column >= 0 && column < Columns(); }
    // Counts the columns of the current row, so a table without rows gives 0 however many columns
    // it declares.
    int Columns() const { return has_row_ ? sqlite3_data_count(stmt_) : 0; }
    sqlite3_stmt* Statement() const { return stmt_; }

  private:
    TSQLiter& db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool has_row_ = false;
};

}  // namespace

const TSQLiterResult& LastQueryResult() {
    return Result();
}

TSQLiter::TSQLiter() {
    InstanceList().push_back(this);
}

TSQLiter::~TSQLiter() {
    Close();
    auto& instances = InstanceList();
    instances.erase(std::remove(instances.begin(), instances.end(), this), instances.end());
}

const std::vector<TSQLiter*>& TSQLiter::Instances() {
    return InstanceList();
}

int TSQLiter::Open(std::string_view file, int quiet) {
    fileName = file;
    // This name must reach SQLite unresolved; as a path it would name an ordinary file instead of
    // a database in memory.
    const bool in_memory = file == kMemoryDatabase;
    const std::string path = in_memory ? fileName : platform::ResolvePath(file);
    if (!in_memory && quiet == 0 && platform::GetFileKind(path) == platform::FileKind::None) {
        platform::Notify("no database file found:\n" + fileName, false);
    }
    // A connection still held would otherwise be lost with its file lock.
    Close();
    // SQLite usually sets the handle even when opening fails. ErrorMessage can then read the
    // reason from it, and Close still has to release it.
    return sqlite3_open(path.c_str(), &handle);
}

std::string TSQLiter::ErrorMessage() const {
    const char* message = sqlite3_errmsg(handle);
    return message == nullptr ? std::string() : std::string(message);
}

int TSQLiter::Close() {
    // Statements still alive keep the database until they are finalized.
    if (handle != nullptr) sqlite3_close_v2(handle);
    // Null marks the connection as closed: a second Close does nothing, and Query and Prepare stop
    // before calling SQLite.
    handle = nullptr;
    return 0;
}

// SQLite calls this once for each row. When one Query holds several statements, the names stay
// those of the first that returned a row, while columnCount follows the latest row.
int TSQLiter::QueryCallback(void* flag, int count, char** values, char** names) {
    TSQLiterResult& result = Result();
    int& names_read = *static_cast<int*>(flag);
    result.columnCount = count;
    if (names_read == 0) {
        for (int i = 0; i < count; ++i) result.columnNames.emplace_back(names[i] == nullptr ? "" : names[i]);
        names_read = 1;
    }
    for (int i = 0; i < count; ++i) result.values.emplace_back(values[i] == nullptr ? "" : values[i]);
    // Any other value would make sqlite3_exec stop with an abort code.
    return 0;
}

int TSQLiter::Query(std::string_view sql, int /*convert*/) {
    // The copy also supplies the closing zero that sqlite3_exec needs and a string_view does not
    // promise.
    lastQuery = sql;
    TSQLiterResult& result = Result();
    result.columnNames.clear();
    result.values.clear();
    namesRead = 0;
    const int code = handle == nullptr ? SQLITE_MISUSE
                                       : sqlite3_exec(handle, lastQuery.c_str(), &TSQLiter::QueryCallback,
                                                      &namesRead, nullptr);
    // A failure must not leave an earlier query's counts to be read as this one's.
    if (code != SQLITE_OK && namesRead == 0) result.columnCount = 0;
    namesRead = 0;
    // Values are stored flat, so 6 values in 3 columns make 2 rows. A successful Query without
    // rows keeps the former columnCount, but its empty values still give 0 rows. The test for 0
    // avoids a division by zero.
    result.rowCount =
        result.columnCount > 0 ? static_cast<int>(result.values.size()) / result.columnCount : 0;
    result.rowCursor = 0;
    return code;
}

sqlite3_stmt* TSQLiter::Prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    if (handle == nullptr) return nullptr;
    // The length is passed along, so the text needs no closing zero.
    if (sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

int TSQLiter::Step(sqlite3_stmt* stmt) {
    return stmt == nullptr ? SQLITE_MISUSE : sqlite3_step(stmt);
}

int TSQLiter::Reset(sqlite3_stmt* stmt) {
    return stmt == nullptr ? SQLITE_MISUSE : sqlite3_reset(stmt);
}

int TSQLiter::Finalize(sqlite3_stmt* stmt) {
    return sqlite3_finalize(stmt);
}

std::string TSQLiter::ColumnText(sqlite3_stmt* stmt, std::string_view name) {
    if (stmt == nullptr) return "";
    const int columns = sqlite3_column_count(stmt);
    for (int i = 0; i < columns; ++i) {
        const char* column_name = sqlite3_column_name(stmt, i);
        if (column_name == nullptr || name != column_name) continue;
        // The text is fetched before its length, because this call may convert the value to UTF-8
        // and the byte count must be that of the converted form.
        const unsigned char* text = sqlite3_column_text(stmt, i);
        return TextOf(text, sqlite3_column_bytes(stmt, i));
    }
    return "";
}

int TSQLiter::BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLite takes a null pointer for NULL, which an empty view may carry.
    const char* bytes = text.data() != nullptr ? text.data() : "";
    sqlite3_bind_text(stmt, index, bytes, static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return 0;
}

int TSQLiter::NextRow() {
    TSQLiterResult& result = Result();
    // The cursor starts at 0, so the first call reaches row 1; with 2 rows, successive calls give
    // 1, 1, 0.
    ++result.rowCursor;
    return result.rowCursor <= result.rowCount ? 1 : 0;
}

std::string TSQLiter::GetValue(std::string_view name, int /*convert*/) {
    TSQLiterResult& result = Result();
    // This moves the shared cursor for good: a NextRow after an early GetValue goes to row 2, not
    // row 1.
    if (result.rowCursor == 0) result.rowCursor = 1;
    const auto& names = result.columnNames;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end() || result.rowCursor > result.rowCount) return "";
    // With 3 columns, the second column of row 2 is at 3 * (2 - 1) + 1 = 4.
    const std::size_t index = static_cast<std::size_t>(result.columnCount) * (result.rowCursor - 1) +
                              static_cast<std::size_t>(found - names.begin());
    return index < result.values.size() ? result.values[index] : "";
}

int TSQLiter::ColumnTypeId(std::string_view table, int column) {
    const FirstRow row(*this, table);
    // The type is that of the value stored in the first row, not the declared one: an INTEGER
    // column holding NULL there gives 5.
    return row.HasColumn(column) ? sqlite3_column_type(row.Statement(), column) : 0;
}

std::string TSQLiter::ColumnType(std::string_view table, int column) {
    switch (ColumnTypeId(table, column)) {
        case SQLITE_INTEGER:
            return "INTEGER";
        case SQLITE_FLOAT:
            return "FLOAT";
        case SQLITE_TEXT:
            return "TEXT";
        case SQLITE_BLOB:
            return "BLOB";
        case SQLITE_NULL:
            return "NULL";
        default:
            return "";
    }
}

int TSQLiter::ColumnCount(std::string_view table) {
    return FirstRow(*this, table).Columns();
}

std::string TSQLiter::ColumnName(std::string_view table, int column) {
    const FirstRow row(*this, table);
    if (!row.HasColumn(column)) return "";
    const char* name = sqlite3_column_name(row.Statement(), column);
    return name == nullptr ? std::string() : std::string(name);
}

int TSQLiter::TableCount() {
    Query("SELECT MAX(rootpage) FROM sqlite_master");
    // Entry i has root page i + 2, so a highest root page of 5 means i runs from 0 to 3 and the
    // result is 4. Indexes have root pages too and are included. GetValue must repeat the
    // expression exactly as the query spells it.
    return ParseLeadingInt(GetValue("MAX(rootpage)")) - 1;
}

std::string TSQLiter::SchemaValue(std::string_view column, int i) {
    const std::string name(column);
    // Page 1 holds the schema table itself, so entry 0 starts at page 2. A page that is no root
    // matches no row and gives empty text.
    Query("SELECT " + name + " FROM sqlite_master WHERE rootpage='" + std::to_string(i + 2) + "'");
    return GetValue(name);
}

std::string TSQLiter::TableName(int i) {
    return SchemaValue("tbl_name", i);
}
std::string TSQLiter::TableSQL(int i) {
    return SchemaValue("sql", i);
}
std::string TSQLiter::TableFile(int i) {
    return SchemaValue("file", i);
}
std::string TSQLiter::TableType(int i) {
    return SchemaValue("type", i);
}
std::string TSQLiter::TableEntryName(int i) {
    return SchemaValue("name", i);
}

// Gives the highest rowid, which is more than the number of rows when there are gaps: rowids 1, 2
// and 9 give 9.
int TSQLiter::RowCount(std::string_view table) {
    Query("SELECT MAX(_ROWID_) FROM " + std::string(table));
    return ParseLeadingInt(GetValue("MAX(_ROWID_)"));
}

}  // namespace support
