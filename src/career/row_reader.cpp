/*
 * Numbers are parsed from the start of the column's text, not fetched through SQLite's numeric
 * conversions.
 */
#include "career/row_reader.hpp"

#include "support/number_text.hpp"

namespace career {

int RowReader::Int(std::string_view column) const {
    return support::ParseLeadingInt(Text(column));
}

float RowReader::Float(std::string_view column) const {
    return support::ParseLeadingFloat(Text(column));
}

}  // namespace career
