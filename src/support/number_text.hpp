#pragma once
// Numbers as database and language-file text, the same under any locale.
#include <string>
#include <string_view>

namespace support {

// The integer at the start of the text: leading blanks and one sign allowed,
// digits up to the first other character, 0 without digits. Values beyond
// the int range are held at its ends.
int ParseLeadingInt(std::string_view text);

// The decimal number at the start of the text, 0 without one.
float ParseLeadingFloat(std::string_view text);

// The C format "%#.9g" with a point as the decimal mark.
std::string FormatFloatNineDigits(float value);

}  // namespace support
