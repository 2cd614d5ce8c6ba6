/*
 * Prints the latest query as a table of right-aligned cells: statement, counts, header, rule,
 * rows. The rows come from the result shared by all connections but the statement from this
 * object, so the two match only if this connection ran the last Query.
 */
#include <algorithm>
#include <string>

#include "platform/system.hpp"
#include "platform/text_encoding.hpp"
#include "support/sqliter.hpp"

namespace support {

namespace {

// The text right-aligned in width characters, keeping its last width
// characters when it is longer.
std::string Cell(const std::string& text, int width) {
    // Width counts UTF-8 characters, not bytes, so accented text lines up too.
    const std::size_t length = platform::Utf8Length(text);
    const std::size_t wanted = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (length <= wanted) return std::string(wanted - length, ' ') + text + "|";
    std::size_t skip = length - wanted;
    std::size_t at = 0;
    // Each pass drops one lead byte and its continuation bytes, so the cut never splits a
    // well-formed character. "abcdef" at width 4 skips 2 and gives "cdef|".
    while (skip > 0 && at < text.size()) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        --skip;
    }
    return text.substr(at) + "|";
}

}  // namespace

int TSQLiter::DebugPrint(int width) {
    const TSQLiterResult& result = LastQueryResult();
    platform::Print("\n** SQLite " + std::string(55, '*'));
    platform::Print("SQL Query:" + lastQuery);
    platform::Print("Number of columns:" + std::to_string(result.columnCount));
    platform::Print("Number of rows:" + std::to_string(result.rowCount));
    platform::Print("");

    std::string header;
    for (const std::string& name : result.columnNames) header += Cell(name, width);
    platform::Print(header);
    // Three columns of width 10 give 34 dashes. The floor of 0 matters for a negative width, which
    // would otherwise become a huge length.
    platform::Print(std::string(std::max(0, result.columnCount * width + 4), '-'));

    std::string rows;
    int in_row = 0;
    for (const std::string& value : result.values) {
        rows += Cell(value, width);
        // The values carry no row marks, so a row ends after columnCount cells.
        if (++in_row == result.columnCount) {
            rows += "\n";
            in_row = 0;
        }
    }
    platform::Print(rows);
    return 0;
}

}  // namespace support
