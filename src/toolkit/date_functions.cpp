/*
 * Converts between day numbers, calendar dates, weekdays and texts, and does arithmetic on minutes
 * and milliseconds of a day. Date arithmetic rests on ZimDayNumber and ZimDayToDate: a date
 * becomes a number, the number is shifted, and the result is split again. The weekday, month and
 * wrap steps use floored division and remainder, so they also hold for values below zero.
 */
#include "toolkit/date_functions.hpp"

#include "support/number_text.hpp"
#include "toolkit/calendar_math.hpp"

namespace toolkit {

using calendar::FloorDiv;
using calendar::FloorMod;

namespace {

// 32045 makes a Julian day number, and 2415021 more puts 1 January 1900 at 0.
constexpr long long kDayNumberOffset = 2447066;

const char* const kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                     "July", "August",  "September", "October", "November", "December"};

constexpr int kMinutesPerDay = 1440;
constexpr int kMillisecsPerDay = 86400000;

}  // namespace

int ZimDayNumber(int day, int month, int year) {
    return int(calendar::DayCount(day, month, year) - kDayNumberOffset);
}

void ZimDayToDate(int day_number, int& day, int& month, int& year) {
    // FromDayCount counts one lower than DayCount: 1 January 1900 is 2447066 from DayCount and
    // goes back in as 2447065.
    calendar::FromDayCount(day_number + kDayNumberOffset - 1, day, month, year);
}

int ZimDayNumberFromString(std::string_view text) {
    int day = 0, month = 0, year = 0;
    calendar::ReadDateText(text, day, month, year);
    return ZimDayNumber(day, month, year);
}

int ZimDayNumberYear(int day_number) {
    int day = 0, month = 0, year = 0;
    ZimDayToDate(day_number, day, month, year);
    return year;
}

// The date is turned into a day number before the references are written, so the same variables
// serve as input and output. 28 February 1900 plus 1 gives 1 March, as 1900 is no leap year.
void ZimAddDays(int& day, int& month, int& year, int n) {
    ZimDayToDate(ZimDayNumber(day, month, year) + n, day, month, year);
}

int ZimNextYearDayNumber(int day_number) {
    int day = 0, month = 0, year = 0;
    ZimDayToDate(day_number, day, month, year);
    return ZimDayNumber(day, month, year + 1);
}

// Zeller's congruence, which treats January and February as months 13 and 14 of the year before;
// adding 6 moves its 0 from Saturday to Sunday. 1 January 1900 becomes month 13 of 1899: 1 + 36 +
// 99 + 24 + 4 + 90 + 6 = 260, and 260 mod 7 is 1, Monday.
int ZimWeekdayOf(int day, int month, int year) {
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    const int k = FloorMod(year, 100);
    const int j = FloorDiv(year, 100);
    return FloorMod(day + FloorDiv(26 * (month + 1), 10) + k + FloorDiv(k, 4) + FloorDiv(j, 4) + 5 * j + 6,
                    7);
}

int ZimDayNumberWeekday(int day_number) {
    // Day 0 is a Monday, hence the 1; the floored remainder keeps earlier days in 0 to 6, so day
    // -1 gives 0, Sunday.
    return FloorMod(day_number + 1, 7);
}

std::string ZimWeekdayName(int weekday) {
    return weekday >= 0 && weekday < 7 ? kWeekdayNames[weekday] : "";
}

std::string ZimWeekdayNameOf(int day, int month, int year, int letters) {
    return calendar::FirstLetters(ZimWeekdayName(ZimWeekdayOf(day, month, year)), letters);
}

std::string ZimDayNumberWeekdayName(int day_number, int letters) {
    return calendar::FirstLetters(ZimWeekdayName(ZimDayNumberWeekday(day_number)), letters);
}

int ZimIsWorkday(int weekday) {
    return weekday == 0 || weekday == 6 ? 0 : 1;
}

std::string ZimMonthName(int month, int full) {
    if (month < 1 || month > 12) return "";
    return full != 0 ? kMonthNames[month] : calendar::FirstLetters(kMonthNames[month], 3);
}

int ZimNextMonth(int month) {
    // December leaves a remainder of 0 and so gives 1.
    return FloorMod(month, 12) + 1;
}

// Counts months from 0 so that whole years divide out, backwards too: January with n = -1 gives
// -1, which floors to one year less and month 12.
void ZimAddMonths(int& month, int& year, int n) {
    const int months = month - 1 + n;
    year += FloorDiv(months, 12);
    month = FloorMod(months, 12) + 1;
}

// Takes the day before the 1st of the next month, which leaves leap years to the day number: for
// February 1900, day 59 - 1 is the 28th.
int ZimDaysInMonth(int month, int year) {
    int next_month = month, next_year = year;
    ZimAddMonths(next_month, next_year, 1);
    int day = 0, last_month = 0, last_year = 0;
    ZimDayToDate(ZimDayNumber(1, next_month, next_year) - 1, day, last_month, last_year);
    return day;
}

ZimMonthGrid ZimCalendarGrid(int month, int year) {
    ZimMonthGrid grid{};
    const int first = ZimWeekdayOf(1, month, year);
    const int days = ZimDaysInMonth(month, year);
    // March 1990 starts on a Thursday, 4, so the 4th (i = 3) lands at 7: column 0, row 1. The
    // largest position is 6 + 30 = 36, in row 5, so six rows are enough.
    for (int i = 0; i < days; ++i) grid[(first + i) % 7][(first + i) / 7] = i + 1;
    return grid;
}

std::vector<int> ZimWeekdayDayNumbers(int first_day_number, int count, int weekday) {
    std::vector<int> days;
    // Both ends are included; a count of 0 or less gives an empty list.
    for (int d = first_day_number; d <= first_day_number + count - 1; ++d)
        if (ZimDayNumberWeekday(d) == weekday) days.push_back(d);
    return days;
}

std::string ZimDateString(int day, int month, int year, int format, int weekday_flag) {
    const bool weekday = weekday_flag != 0;
    switch (format) {
        case 0:
            return (weekday ? ZimWeekdayNameOf(day, month, year, 0) + " " : "") + std::to_string(day) + " " +
                   ZimMonthName(month, 1) + " " + std::to_string(year);
        case 1:
            return (weekday ? ZimWeekdayNameOf(day, month, year, 2) + " " : "") + std::to_string(day) + " " +
                   ZimMonthName(month, 0) + " " + calendar::ShortYear(year);
        case 2:
            return (weekday ? ZimWeekdayNameOf(day, month, year, 2) + " " : "") + calendar::TwoDigits(day) +
                   "/" + calendar::TwoDigits(month) + "/" + calendar::ShortYear(year);
        default:
            return "";
    }
}

std::string ZimDayNumberString(int day_number, int format, int weekday_flag) {
    int day = 0, month = 0, year = 0;
    ZimDayToDate(day_number, day, month, year);
    return ZimDateString(day, month, year, format, weekday_flag);
}

int ZimYearsBetween(int later, int earlier) {
    if (earlier > later) return 0;
    int later_day = 0, later_month = 0, later_year = 0;
    int earlier_day = 0, earlier_month = 0, earlier_year = 0;
    ZimDayToDate(later, later_day, later_month, later_year);
    ZimDayToDate(earlier, earlier_day, earlier_month, earlier_year);
    // An unfinished year is taken off once, as the two tests below exclude each other. From 29
    // February 2000 to 28 February 2001 gives 0, to 1 March 2001 gives 1.
    int years = later_year - earlier_year;
    if (earlier_month > later_month) --years;
    if (earlier_month == later_month && earlier_day > later_day) --years;
    return years;
}

void ZimSplitMinutes(int minutes, int wrap_flag, int& hours, int& rest_minutes) {
    hours = minutes / 60;
    // Without the flag hours run past a day: 1510 minutes give 25 and 10, with it 1 and 10.
    if (wrap_flag != 0) hours %= 24;
    rest_minutes = minutes % 60;
}

std::string ZimMinutesString(int minutes, int pad_flag, int wrap_flag) {
    int hours = 0, rest = 0;
    ZimSplitMinutes(minutes, wrap_flag, hours, rest);
    const std::string hour_text = pad_flag != 0 ? calendar::TwoDigits(hours) : std::to_string(hours);
    return hour_text + ":" + calendar::TwoDigits(rest);
}

int ZimMinutesOf(int hours, int minutes) {
    return hours * 60 + minutes;
}

int ZimMinutesFromString(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return 0;
    // 1:30 gives 90; hours are not limited to a day, so 25:00 gives 1500.
    return ZimMinutesOf(support::ParseLeadingInt(text.substr(0, colon)),
                        support::ParseLeadingInt(text.substr(colon + 1)));
}

// A wrapped time of day stays within the day also when n goes backwards.
void ZimAddMinutesWrap(int& minutes, int n) {
    minutes = FloorMod(minutes + n, kMinutesPerDay);
}

void ZimAddMillisecsWrap(int& milliseconds, int n) {
    milliseconds = FloorMod(milliseconds + n, kMillisecsPerDay);
}

void ZimAddMinutesCarry(int& minutes, int& days, int n) {
    // Days come first because the next line overwrites minutes. 1430 + 20 adds a day and leaves
    // 10; 10 - 20 takes one off and leaves 1430.
    days += FloorDiv(minutes + n, kMinutesPerDay);
    minutes = FloorMod(minutes + n, kMinutesPerDay);
}

void ZimAddMillisecsCarry(int& milliseconds, int& days, int n) {
    days += FloorDiv(milliseconds + n, kMillisecsPerDay);
    milliseconds = FloorMod(milliseconds + n, kMillisecsPerDay);
}

int ZimMillisecsToMinutes(int milliseconds) {
    // Drops the unfinished minute: 119999 gives 1.
    return milliseconds / 60000;
}

int ZimMinutesToMillisecs(int minutes) {
    // The product fits a 32-bit int up to 35791 minutes, almost 25 days.
    return minutes * 60000;
}

}  // namespace toolkit
