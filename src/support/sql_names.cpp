#include "support/sql_names.hpp"

#include <cctype>

namespace support {

namespace {

std::size_t SkipSpaces(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// Skips the keyword at `at` (any case) and the spaces after it; npos when
// the text holds another word there.
std::size_t SkipKeyword(const std::string& text, std::size_t at, std::string_view keyword) {
    if (at == std::string::npos || at > text.size() || text.size() - at < keyword.size())
        return std::string::npos;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[at + i])) != keyword[i]) return std::string::npos;
    }
    const std::size_t end = at + keyword.size();
    if (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) {
        return std::string::npos;
    }
    return SkipSpaces(text, end);
}

// The end of the table name that starts at `at`: a quoted name up to its
// closing quote, a bare one up to a space or "(".
std::size_t NameEnd(const std::string& text, std::size_t at) {
    const char open = text[at];
    const char close = open == '[' ? ']' : open;
    if (open == '"' || open == '`' || open == '[' || open == '\'') {
        std::size_t end = at + 1;
        while (end < text.size()) {
            if (text[end] != close) {
                ++end;
            } else if (close != ']' && end + 1 < text.size() && text[end + 1] == close) {
                end += 2;  // a doubled quote stands for itself
            } else {
                return end + 1;
            }
        }
        return text.size();
    }
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '(')
        ++end;
    return end;
}

}  // namespace

std::string QuotedName(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

std::string RenamedTableDefinition(const std::string& sql, std::string_view newName) {
    std::size_t at = SkipKeyword(sql, SkipSpaces(sql, 0), "CREATE");
    for (std::string_view optional : {"TEMPORARY", "TEMP"}) {
        if (at == std::string::npos) break;
        const std::size_t after = SkipKeyword(sql, at, optional);
        if (after != std::string::npos) {
            at = after;
            break;
        }
    }
    if (at != std::string::npos) at = SkipKeyword(sql, at, "TABLE");
    if (at == std::string::npos || at >= sql.size()) return sql;
    const std::size_t if_not = SkipKeyword(sql, at, "IF");
    if (if_not != std::string::npos) at = SkipKeyword(sql, SkipKeyword(sql, if_not, "NOT"), "EXISTS");
    if (at == std::string::npos || at >= sql.size()) return sql;
    return sql.substr(0, at) + QuotedName(newName) + sql.substr(NameEnd(sql, at));
}

}  // namespace support
