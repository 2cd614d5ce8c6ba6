#pragma once
// Six-digit hex colours ("FF8000", either letter case, no prefix).
#include <array>
#include <string>
#include <string_view>

namespace toolkit {

using Colour = std::array<int, 3>;

// Reads the three pairs into red, green and blue when hex has exactly six
// characters; otherwise leaves them as they are. A pair stops at its first
// character that is not a hex digit ("G0" gives 0, "1G" gives 1).
int HexToRGB(std::string_view hex, int& red, int& green, int& blue);
// The colour of a hex text, black for a text of another length.
Colour HexColourValue(std::string_view hex);
// The last two upper-case hex digits of each component.
std::string RGBToHex(const Colour& colour);

void SetColourHex(std::string_view hex);
void SetClsColourHex(std::string_view hex);

}  // namespace toolkit
