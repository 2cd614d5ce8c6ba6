#pragma once
// Table names inside statement texts.
#include <string>
#include <string_view>

namespace support {

// An identifier in double quotes, so that any name a file holds stays one
// name inside the statement.
std::string QuotedName(std::string_view name);

// A CREATE TABLE statement with only the table's own name replaced, so that
// columns whose names hold the table's name keep them. Other statements come
// back unchanged.
std::string RenamedTableDefinition(const std::string& sql, std::string_view newName);

}  // namespace support
