/*
 * Turns milliseconds and floats into display text by cutting digits, and clamps numbers in place
 * through one shared template.
 */
#include "core/format.hpp"

#include <cmath>
#include <cstdlib>

#include "support/number_text.hpp"

namespace core {

namespace {

std::string Padded(int value, int digits) {
    const std::string number = std::to_string(value);
    const std::size_t width = static_cast<std::size_t>(digits);
    // Pads with leading zeros but does not shorten: 7 in 3 digits gives 007, while 1234 stays
    // 1234.
    return number.size() >= width ? number : std::string(width - number.size(), '0') + number;
}

// The int version passes the isnan test as a double, which is never NaN for an int.
template <typename T>
void Clamp(T& value, T min, T max) {
    // A value that is not a number is below min and above max at once: it
    // goes to min and then on to max.
    if (std::isnan(value)) {
        value = max;
        return;
    }
    if (value < min) value = min;
    if (value > max) value = max;
}

}  // namespace

std::string FormatTime(int ms, int short_form) {
    const bool negative = ms < 0;
    // The lowest int has no positive counterpart, so it is shown one millisecond short instead of
    // overflowing.
    if (negative) ms = ms == -2147483647 - 1 ? 2147483647 : -ms;
    const int minutes = (ms / 1000) / 60;
    // 83456 ms leaves 23456 after whole minutes, so 23 seconds: 01:23:456 in long form, 23:45 in
    // short form.
    const int seconds = (ms % 60000) / 1000;
    const std::string thousandths = Padded(ms % 1000, 3);
    std::string text(negative ? "-" : "");
    if (short_form == 0) text.append(Padded(minutes, 2)).append(":");
    text.append(Padded(seconds, 2)).append(":");
    text.append(short_form == 0 ? thousandths : thousandths.substr(0, 2));
    return text;
}

std::string FormatDecimals(float value, int n) {
    const std::string text = support::FormatFloatNineDigits(value);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    if (n <= 0) return text.substr(0, point);
    // substr stops at the end of the text, so missing digits are not filled in: 1.5 with n = 3
    // stays 1.5.
    return text.substr(0, point + 1 + static_cast<std::size_t>(n));
}

void ClampInt(int& value, int min, int max) {
    Clamp(value, min, max);
}
void ClampFloat(float& value, float min, float max) {
    Clamp(value, min, max);
}
void ClampDouble(double& value, double min, double max) {
    Clamp(value, min, max);
}

}  // namespace core
