/*
 * Turns dates into day counts and back with whole-number arithmetic, and reads and formats the
 * parts of a date. Both directions treat March as the first month and rely on floor division, so
 * they must be changed together.
 */
#include "toolkit/calendar_math.hpp"

#include "support/number_text.hpp"
#include "toolkit/string_helpers.hpp"

namespace toolkit::calendar {

int FloorDiv(int a, int b) {
    const int quotient = a / b;
    // C++ division rounds toward zero, so a remainder with unlike signs needs one less: -7 by 12
    // gives -1, and FloorMod then gives 5.
    return (a % b != 0 && ((a < 0) != (b < 0))) ? quotient - 1 : quotient;
}

int FloorMod(int a, int b) {
    return a - FloorDiv(a, b) * b;
}

namespace {

long long FloorDiv64(long long a, long long b) {
    const long long quotient = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? quotient - 1 : quotient;
}

}  // namespace

long long DayCount(int day, int month, int year) {
    // Months run March (0) to February (11), so the leap day ends the year.
    const long long a = FloorDiv(14 - month, 12);
    // January gives a = 1 and m = 10 of the year before; month 15 gives a = -1 and m = 0, March of
    // the next year.
    const long long y = year + 4800LL - a;
    const long long m = month + 12 * a - 3;
    // The 153 term counts the days before month m: 31 for m = 1, 61 for m = 2.
    return day + FloorDiv64(153 * m + 2, 5) + 365 * y + FloorDiv64(y, 4) - FloorDiv64(y, 100) +
           FloorDiv64(y, 400);
}

void FromDayCount(long long shifted, int& day, int& month, int& year) {
    // Takes off centuries (b), then years (d), leaving the day within the March-based year (e).
    // The input is DayCount less 1, so 0 is 1 March.
    const long long b = FloorDiv64(4 * shifted + 3, 146097);
    const long long c = shifted - FloorDiv64(146097 * b, 4);
    const long long d = FloorDiv64(4 * c + 3, 1461);
    const long long e = c - FloorDiv64(1461 * d, 4);
    const long long m = FloorDiv64(5 * e + 2, 153);
    day = int(e - FloorDiv64(153 * m + 2, 5) + 1);
    // m = 10 becomes month 1, and the year below goes up by one.
    month = int(m + 3 - 12 * FloorDiv64(m, 10));
    year = int(100 * b + d - 4800 + FloorDiv64(m, 10));
}

void ReadDateText(std::string_view text, int& day, int& month, int& year) {
    const std::vector<std::string> parts = StringToArray(text, "/");
    auto part = [&](std::size_t index) {
        return index < parts.size() ? support::ParseLeadingInt(parts[index]) : 0;
    };
    day = part(0);
    month = part(1);
    year = part(2);
}

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    if (value < 10) text.insert(text.begin(), '0');
    return text;
}

std::string ShortYear(int year) {
    const std::string text = std::to_string(year + 1000);
    return text.size() <= 2 ? text : text.substr(text.size() - 2);
}

std::string FirstLetters(std::string_view text, int letters) {
    if (letters <= 0) return std::string(text);
    return std::string(text.substr(0, std::size_t(letters)));
}

}  // namespace toolkit::calendar
