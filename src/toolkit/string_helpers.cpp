/*
 * Cuts texts into parts, turns floats into decimal text by truncation, and folds case to compare
 * names; no state is kept between calls.
 */
#include "toolkit/string_helpers.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace toolkit {

std::vector<std::string> StringToArray(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts(1);
    // An empty separator would match at position 0 and remove nothing from rest, so the loop below
    // would not end.
    if (separator.empty()) {
        parts.back() = std::string(text);
        return parts;
    }
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t at = rest.find(separator);
        if (at == std::string_view::npos) {
            parts.back() = std::string(rest);
            break;
        }
        parts.back() = std::string(rest.substr(0, at));
        rest.remove_prefix(at + separator.size());
        parts.emplace_back();
    }
    return parts;
}

namespace {

// Nine significant digits, always with a point, as the text form of a float.
std::string NineDigitText(float value) {
    char buffer[64];
    const double magnitude = std::fabs(double(value));
    // From 1e9 on a value has ten or more whole digits, and 9 - whole_digits would turn negative.
    if (!std::isfinite(magnitude) || magnitude >= 1e9) {
        std::snprintf(buffer, sizeof buffer, "%.9g", double(value));
        return buffer;
    }
    int whole_digits = 1;
    for (double limit = 10; magnitude >= limit; limit *= 10) ++whole_digits;
    // 12.5 has two whole digits, so seven places follow: 12.5000000.
    std::snprintf(buffer, sizeof buffer, "%.*f", 9 - whole_digits, double(value));
    return buffer;
}

}  // namespace

// Surplus places are cut, not rounded: 2.75 to one place gives 2.7.
std::string FloatToString(float value, int digits) {
    const std::string text = NineDigitText(value);
    const std::size_t point = text.find('.');
    const std::size_t keep = digits < 0 ? 0 : std::size_t(digits);
    if (point == std::string::npos) return text.substr(0, keep);
    return text.substr(0, point + 1 + keep);
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative char values, hence the cast.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool NamesMatch(std::string_view a, std::string_view b) {
    return LowerCase(a) == LowerCase(b);
}

}  // namespace toolkit
