#pragma once
// Writing the whole-number columns of one row of a world table, as the
// teams and drivers keep their figures.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "support/sqliter.hpp"

namespace career {

using IntColumn = std::pair<std::string_view, int>;

// "UPDATE <table> SET a = 1, b = 2 WHERE id = <id>": table and column names
// are fixed names of the calling code, the values numbers.
std::string RowUpdateStatement(std::string_view table, std::initializer_list<IntColumn> columns, int id);

void UpdateRow(support::TSQLiter& db, std::string_view table, std::initializer_list<IntColumn> columns,
               int id);

}  // namespace career
