#pragma once
// The settings and tuning files: plain key=value lines, read one value at a
// time. Keys match without regard to ASCII case; the last matching line wins.
#include <string>
#include <string_view>

namespace core {

// The number of the key's last line, clamped to [min, max]; 0 (lifted into
// the range) when no line matches or the file cannot be opened.
float LoadFloatVariable(std::string_view path, std::string_view key, float min, float max);

// The value of the key's last line, lower-cased; empty when none matches.
std::string LoadStringVariable(std::string_view path, std::string_view key);

// The same value with its letter case kept, for paths and host names: on
// Linux a lower-cased path names another folder.
std::string LoadStringVariableKeepCase(std::string_view path, std::string_view key);

// The number at the start of a text as the C library reads a decimal number
// (leading blanks, sign, digits, fraction, exponent), 0 when there is none.
// Independent of the user's locale.
float ParseLeadingFloat(std::string_view text);

}  // namespace core
