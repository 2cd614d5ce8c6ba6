#pragma once
// Splitting and formatting texts.
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// The parts between separators, in order: "" gives one empty part, "a/"
// gives "a" and "", "a//b" gives "a", "" and "b". A separator longer than
// one character is matched as a whole.
std::vector<std::string> StringToArray(std::string_view text, std::string_view separator);

// The value with nine significant digits and a decimal point, cut to
// digits places after the point; a text without a point is cut to its first
// digits characters.
std::string FloatToString(float value, int digits);

// Names compared without regard to letter case (the toolkit's name rules).
std::string LowerCase(std::string_view text);
bool NamesMatch(std::string_view a, std::string_view b);

}  // namespace toolkit
