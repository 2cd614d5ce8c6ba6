/*
 * Reads numbers from the start of a text and writes floats back as text. Both parsers strip blanks
 * and one sign through the same helper, then read as far as the characters fit, so unusable text
 * gives 0 and no error is reported. Float reading uses from_chars, which ignores the locale; float
 * writing uses snprintf, which does not, so it runs under a temporary thread locale.
 */
#include "support/number_text.hpp"

#include <locale.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <clocale>
#include <cstdio>

namespace support {

namespace {

// Skips leading blanks and one sign; true when the sign was a minus.
bool SkipBlanksAndSign(std::string_view& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    text.remove_prefix(at);
    return negative;
}

// A "C" locale for this thread while it lives, so that no user locale can
// turn the decimal point into a comma.
class ClassicNumbers {
  public:
    ClassicNumbers() : classic_(newlocale(LC_NUMERIC_MASK, "C", nullptr)) {
        // uselocale hands back the locale it replaces, which the destructor needs. If newlocale
        // failed, the thread's locale stays as it was.
        if (classic_ != nullptr) previous_ = uselocale(classic_);
    }
    ~ClassicNumbers() {
        if (classic_ == nullptr) return;
        // The earlier locale goes back first, because a locale still in use by the thread must not
        // be freed.
        uselocale(previous_);
        freelocale(classic_);
    }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

  private:
    locale_t classic_;
    locale_t previous_ = nullptr;
};

}  // namespace

int ParseLeadingInt(std::string_view text) {
    const bool negative = SkipBlanksAndSign(text);
    long long magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Holding the value at INT_MAX + 1 after each digit keeps long digit runs from
        // overflowing. The extra one lets "-2147483648" reach INT_MIN, while "2147483648" is
        // clamped to 2147483647.
        magnitude = std::min(magnitude * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(
        std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

float ParseLeadingFloat(std::string_view text) {
    const bool negative = SkipBlanksAndSign(text);
    // from_chars accepts a minus of its own, so without this test "+-5" would be read as a number.
    if (!text.empty() && text.front() == '-') return 0.0f;
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside the float range, such as "1e99", also ends here and gives 0; it is not held
    // at the limit as in ParseLeadingInt.
    if (result.ec != std::errc()) return 0.0f;
    return negative ? -value : value;
}

std::string FormatFloatNineDigits(float value) {
    const ClassicNumbers classic;
    char buffer[64];
    // The # keeps the point and trailing zeros: 1.5 becomes "1.50000000". Nine significant digits
    // are enough to read the same float back.
    std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    return buffer;
}

}  // namespace support
