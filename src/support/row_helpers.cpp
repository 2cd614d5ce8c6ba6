/*
 * Reads or updates one column by row id, with int, float and string forms over one text path.
 * Reads fetch the column as text and then parse it; writes turn the value into text and bind it to
 * an UPDATE. The forms without a connection look up SharedDatabase on each call, so a change made
 * with SetSharedDatabase counts from the next call on.
 */
#include "support/row_helpers.hpp"

#include <sqlite3.h>

#include "support/number_text.hpp"

namespace support {

namespace {

// Null until SetSharedDatabase is called. Only the address is kept, so the connection given there
// must outlive its use through the short forms.
TSQLiter*& SharedConnection() {
    static TSQLiter* shared = nullptr;
    return shared;
}

// The column's text of row id, empty when there is no such row.
std::string SelectText(TSQLiter& db, std::string_view column, std::string_view table, int id) {
    // The name is used twice: in the statement and to find the result column, which ColumnText
    // matches exactly.
    std::string column_name(column);
    sqlite3_stmt* stmt = db.Prepare("SELECT " + column_name + " FROM " + std::string(table) +
                                    " WHERE id=" + std::to_string(id));
    std::string text;
    // For an unknown table or column Prepare gives nullptr, Step then gives a code other than
    // kSqliteRow, and Finalize accepts the null, so the text stays empty.
    if (db.Step(stmt) == kSqliteRow) text = db.ColumnText(stmt, column_name);
    db.Finalize(stmt);
    return text;
}

// Within a transaction the caller opened, a BEGIN would fail and the COMMIT
// would end the caller's transaction half-way; the write joins it instead.
int UpdateText(TSQLiter& db, std::string_view table, std::string_view column, std::string_view value,
               int id) {
    // sqlite3_get_autocommit is nonzero while no transaction is open. It needs a connection, so
    // the null handle is tested first.
    const bool own_transaction = db.handle == nullptr || sqlite3_get_autocommit(db.handle) != 0;
    // BEGIN and COMMIT run through Query and clear the shared result, so rows being walked with
    // NextRow are gone after this write. A write that joins an open transaction leaves them in
    // place.
    if (own_transaction) db.Query("BEGIN;");
    std::string sql = "UPDATE " + std::string(table) + " SET " + std::string(column) + "=?";
    // Only 0 drops the condition; a negative id still gets one, so -3 adds " WHERE id=-3".
    if (id != 0) sql += " WHERE id=" + std::to_string(id);
    sqlite3_stmt* stmt = db.Prepare(sql);
    // Numbers are bound as text too; the column's affinity decides whether SQLite stores them as
    // numbers.
    db.BindText(stmt, 1, value);
    db.Step(stmt);
    // SQLite refuses a COMMIT while a writing statement is in progress, so the statement is
    // finished first.
    db.Finalize(stmt);
    if (own_transaction) db.Query("COMMIT;");
    return 0;
}

}  // namespace

void SetSharedDatabase(TSQLiter& connection) {
    SharedConnection() = &connection;
}

TSQLiter& ProgramDatabase() {
    static TSQLiter connection;
    return connection;
}

TSQLiter& SharedDatabase() {
    return SharedConnection() == nullptr ? ProgramDatabase() : *SharedConnection();
}

int SelectInt(TSQLiter& db, std::string_view column, std::string_view table, int id) {
    // The stored value passes through text, so a column holding 12.7 gives 12, and NULL gives 0
    // like a missing row.
    return id < 1 ? 0 : ParseLeadingInt(SelectText(db, column, table, id));
}

float SelectFloat(TSQLiter& db, std::string_view column, std::string_view table, int id) {
    return id < 1 ? 0.0f : ParseLeadingFloat(SelectText(db, column, table, id));
}

std::string SelectString(TSQLiter& db, std::string_view column, std::string_view table, int id) {
    return id < 1 ? std::string() : SelectText(db, column, table, id);
}

int SelectInt(std::string_view column, std::string_view table, int id) {
    return SelectInt(SharedDatabase(), column, table, id);
}

float SelectFloat(std::string_view column, std::string_view table, int id) {
    return SelectFloat(SharedDatabase(), column, table, id);
}

std::string SelectString(std::string_view column, std::string_view table, int id) {
    return SelectString(SharedDatabase(), column, table, id);
}

int UpdateInt(TSQLiter& db, std::string_view table, std::string_view column, int value, int id) {
    return UpdateText(db, table, column, std::to_string(value), id);
}

int UpdateFloat(TSQLiter& db, std::string_view table, std::string_view column, float value, int id) {
    return UpdateText(db, table, column, FormatFloatNineDigits(value), id);
}

int UpdateString(TSQLiter& db, std::string_view table, std::string_view column, std::string_view value,
                 int id) {
    return UpdateText(db, table, column, value, id);
}

int UpdateInt(std::string_view table, std::string_view column, int value, int id) {
    return UpdateInt(SharedDatabase(), table, column, value, id);
}

int UpdateFloat(std::string_view table, std::string_view column, float value, int id) {
    return UpdateFloat(SharedDatabase(), table, column, value, id);
}

int UpdateString(std::string_view table, std::string_view column, std::string_view value, int id) {
    return UpdateString(SharedDatabase(), table, column, value, id);
}

}  // namespace support
