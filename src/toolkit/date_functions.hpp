#pragma once
// Dates as day numbers counted from 1 January 1900 (day 0, a Monday) in the
// proleptic Gregorian calendar, weekdays counted from 0 = Sunday, English
// day and month names, and minutes of the day. The date box and its
// calendar hold their dates this way.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

int ZimDayNumber(int day, int month, int year);
void ZimDayToDate(int day_number, int& day, int& month, int& year);
// A day/month/year text; missing or unreadable parts count as 0.
int ZimDayNumberFromString(std::string_view text);
int ZimDayNumberYear(int day_number);
void ZimAddDays(int& day, int& month, int& year, int n);
// The same date a year later; 29 February gives 1 March.
int ZimNextYearDayNumber(int day_number);

int ZimWeekdayOf(int day, int month, int year);
int ZimDayNumberWeekday(int day_number);
// "" outside 0 to 6.
std::string ZimWeekdayName(int weekday);
// The first letters characters of the name; 0 gives the whole name.
std::string ZimWeekdayNameOf(int day, int month, int year, int letters);
std::string ZimDayNumberWeekdayName(int day_number, int letters);
int ZimIsWorkday(int weekday);

// The whole name when full is not 0, else its first three letters; ""
// outside 1 to 12.
std::string ZimMonthName(int month, int full);
int ZimNextMonth(int month);
void ZimAddMonths(int& month, int& year, int n);
int ZimDaysInMonth(int month, int year);

// Seven weekday columns (0 = Sunday) of six week rows holding the day of
// the month, 0 outside it; the 1st stands in row 0.
using ZimMonthGrid = std::array<std::array<int, 6>, 7>;
ZimMonthGrid ZimCalendarGrid(int month, int year);
std::vector<int> ZimWeekdayDayNumbers(int first_day_number, int count, int weekday);

// Format 0 "5 March 1990", 1 "5 Mar 90", 2 "05/03/90"; the weekday flag
// puts the weekday in front; any other format gives "".
std::string ZimDateString(int day, int month, int year, int format, int weekday_flag);
std::string ZimDayNumberString(int day_number, int format, int weekday_flag);
// Whole years from earlier to later (an age); 0 when given the wrong way.
int ZimYearsBetween(int later, int earlier);

void ZimSplitMinutes(int minutes, int wrap_flag, int& hours, int& rest_minutes);
std::string ZimMinutesString(int minutes, int pad_flag, int wrap_flag);
int ZimMinutesOf(int hours, int minutes);
// 0 when the text has no ":".
int ZimMinutesFromString(std::string_view text);
void ZimAddMinutesWrap(int& minutes, int n);
void ZimAddMillisecsWrap(int& milliseconds, int n);
void ZimAddMinutesCarry(int& minutes, int& days, int n);
void ZimAddMillisecsCarry(int& milliseconds, int& days, int n);
int ZimMillisecsToMinutes(int milliseconds);
int ZimMinutesToMillisecs(int minutes);

}  // namespace toolkit
