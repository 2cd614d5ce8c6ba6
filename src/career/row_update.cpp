/*
 * Builds one UPDATE for several whole-number columns, so a row's figures change in a single
 * statement.
 */
#include "career/row_update.hpp"

namespace career {

std::string RowUpdateStatement(std::string_view table, std::initializer_list<IntColumn> columns, int id) {
    std::string sql = "UPDATE " + std::string(table) + " SET ";
    // Empty before the first column, a comma afterwards. At least one column is required, as SET
    // with nothing after it is not valid SQL.
    const char* separator = "";
    for (const auto& [name, value] : columns) {
        sql += separator + std::string(name) + " = " + std::to_string(value);
        separator = ", ";
    }
    return sql + " WHERE id = " + std::to_string(id);
}

void UpdateRow(support::TSQLiter& db, std::string_view table, std::initializer_list<IntColumn> columns,
               int id) {
    db.Query(RowUpdateStatement(table, columns, id));
}

}  // namespace career
