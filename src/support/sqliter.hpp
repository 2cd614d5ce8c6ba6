#pragma once
// The program's one way into SQLite 3. Text goes to SQLite and comes back as
// UTF-8 bytes, unchanged.
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace support {

// Step results.
constexpr int kSqliteRow = 100;
constexpr int kSqliteDone = 101;

class TSQLiter {
  public:
    TSQLiter();
    ~TSQLiter();
    TSQLiter(const TSQLiter&) = delete;
    TSQLiter& operator=(const TSQLiter&) = delete;

    // Opens (creating when missing) the database file; with quiet 0 a missing
    // file (not ":memory:") is first announced in a notification box.
    // Returns SQLite's result code.
    int Open(std::string_view file, int quiet = 0);
    std::string ErrorMessage() const;
    int Close();

    // Runs one or more statements, keeping every row they return in the
    // shared result (LastQueryResult). convert is accepted for the callers'
    // sake and changes nothing. Returns SQLite's result code.
    int Query(std::string_view sql, int convert = 0);
    // The last Query's statement and rows on standard output.
    int DebugPrint(int width);

    // The first statement of sql compiled, or nullptr on an error.
    sqlite3_stmt* Prepare(std::string_view sql);
    // kSqliteRow while rows come; a null statement never gives a row.
    int Step(sqlite3_stmt* stmt);
    int Reset(sqlite3_stmt* stmt);
    // Frees the statement; nullptr is accepted.
    int Finalize(sqlite3_stmt* stmt);
    // The current row's value of the first column named exactly name; empty
    // for NULL or when no column has that name.
    std::string ColumnText(sqlite3_stmt* stmt, std::string_view name);
    // Binds text to the 1-based parameter index (SQLite keeps a copy).
    int BindText(sqlite3_stmt* stmt, int index, std::string_view text);

    // Moves to the next row of the last Query: 1 while there is one, else 0.
    int NextRow();
    // The value of column name in the current row of the last Query; the
    // first row when NextRow was not called yet; empty when the row or the
    // column does not exist.
    std::string GetValue(std::string_view name, int convert = 0);

    // Looks at the first row of "SELECT * FROM " + table. Storage class
    // codes: 1 integer, 2 float, 3 text, 4 blob, 5 null; 0 for an empty table.
    int ColumnTypeId(std::string_view table, int column);
    std::string ColumnType(std::string_view table, int column);
    int ColumnCount(std::string_view table);
    std::string ColumnName(std::string_view table, int column);

    // Schema entries by root page (entry i has root page i + 2); these run
    // through Query and so replace the shared result.
    int TableCount();
    std::string TableName(int i);
    std::string TableSQL(int i);
    std::string TableFile(int i);
    std::string TableType(int i);
    std::string TableEntryName(int i);
    int RowCount(std::string_view table);

    // The row callback Query hands to SQLite; flag points at namesRead.
    static int QueryCallback(void* flag, int count, char** values, char** names);

    // Every connection object that exists.
    static const std::vector<TSQLiter*>& Instances();

    sqlite3* handle = nullptr;
    std::string fileName;
    int namesRead = 0;
    int errorText = 0;
    std::string lastQuery;

  private:
    std::string SchemaValue(std::string_view column, int i);
};

// The rows of the last Query of any connection.
struct TSQLiterResult {
    int columnCount = 0;  // of the last Query that returned a row
    std::vector<std::string> columnNames;
    std::vector<std::string> values;  // row after row; NULL as empty text
    int rowCount = 0;
    int rowCursor = 0;  // 1-based; 0 right after a Query
};
const TSQLiterResult& LastQueryResult();

}  // namespace support
