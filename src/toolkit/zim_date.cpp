/*
 * Keeps a date as the single day number gDate and works out day, month and year only when they are
 * needed. Calendar input ends in SetDate, which stores the count from calendar::DayCount less a
 * fixed offset; GetDate goes the other way for GetString and ChangeDate. Weekdays need no
 * calendar, being the day number modulo 7.
 */
#include "toolkit/zim_date.hpp"

#include "toolkit/calendar_math.hpp"

namespace toolkit {

namespace {

constexpr long long kJulianOffset = 32045;

const char* const kWeekdayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                      "Friday", "Saturday", "Sunday"};
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

std::string OrdinalSuffix(int day) {
    switch (day % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

ZimDate ZimDate::Create(int a, int b, int c) {
    ZimDate date;
    // c plays no part in this branch, which GetWeekdayDates uses to build dates from bare day
    // numbers.
    if (b <= 0) {
        date.SetJulian(a);
    } else {
        date.SetDate(a, b, c);
    }
    return date;
}

int ZimDate::SetDate(int day, int month, int year) {
    gDate = int(calendar::DayCount(day, month, year) - kJulianOffset);
    return gDate;
}

int ZimDate::SetDateStr(std::string_view text) {
    int day = 0, month = 0, year = 0;
    calendar::ReadDateText(text, day, month, year);
    return SetDate(day, month, year);
}

void ZimDate::GetDate(int& day, int& month, int& year) const {
    // This count is one below what DayCount gave SetDate for the same date, so the two offsets
    // must change together.
    calendar::FromDayCount(gDate + kJulianOffset - 1, day, month, year);
}

std::string ZimDate::GetString(int format, int weekday_flag) const {
    int day = 0, month = 0, year = 0;
    GetDate(day, month, year);
    const bool weekday = weekday_flag != 0;
    const std::string year_text = std::to_string(year);
    switch (format) {
        case 0:
            return (weekday ? WeekdayString(GetWeekday(), 2) : "") + " " + calendar::TwoDigits(day) + " " +
                   calendar::TwoDigits(month) + " " + year_text;
        case 1:
            return (weekday ? WeekdayString(GetWeekday(), 2) : "") + " " + calendar::TwoDigits(day) + " " +
                   MonthString(month, 0) + " " + year_text;
        case 2:
            return (weekday ? WeekdayString(GetWeekday(), 0) : "") + " " + std::to_string(day) +
                   OrdinalSuffix(day) + " " + MonthString(month, 1) + " " + year_text;
        default:
            return "";
    }
}

void ZimDate::ChangeDate(int days, int months, int years) {
    int day = 0, month = 0, year = 0;
    GetDate(day, month, year);
    // Months count from 0 during the sum, and the year takes the carry before month is reduced:
    // January less one month gives -1, so the year drops by 1 and the month becomes 11 + 1,
    // December.
    month = month + months - 1;
    year = year + years + calendar::FloorDiv(month, 12);
    month = calendar::FloorMod(month, 12) + 1;
    // The day is passed on unreduced, so DayCount has to accept days past the month's end or below
    // 1.
    SetDate(day + days, month, year);
}

// 2451545 leaves 5, a Saturday.
int ZimDate::Weekday(int julian) {
    return calendar::FloorMod(julian, 7);
}

// Callers pass valid indexes; others give "" rather than reading past the
// table.
std::string ZimDate::WeekdayString(int weekday, int letters) {
    if (weekday < 0 || weekday > 6) return "";
    return calendar::FirstLetters(kWeekdayNames[weekday], letters);
}

std::string ZimDate::MonthString(int month, int full) {
    if (month < 1 || month > 12) return "";
    return full != 0 ? kMonthNames[month - 1] : calendar::FirstLetters(kMonthNames[month - 1], 3);
}

std::vector<ZimDate> ZimDate::GetWeekdayDates(const ZimDate& from, const ZimDate& to, int weekday) {
    std::vector<ZimDate> dates;
    // Equal or reversed bounds give an empty list.
    for (int number = from.gDate; number < to.gDate; ++number)
        if (Weekday(number) == weekday) dates.push_back(Create(number, 0, 0));
    return dates;
}

}  // namespace toolkit
