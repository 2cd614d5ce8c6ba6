#pragma once
// The calendar arithmetic shared by the day numbers and the Julian day
// numbers. Division and remainder round toward minus infinity, so dates
// before the year 1, months out of range and negative day offsets all come
// out right.
#include <string>
#include <string_view>
#include <vector>

namespace toolkit::calendar {

int FloorDiv(int a, int b);
int FloorMod(int a, int b);

// The count of days for a date with March of year -4800 as its origin,
// before the offset that makes it a Julian day number (32045) or a day
// number from 1900 (2447066). Days and months out of range run on.
long long DayCount(int day, int month, int year);
// The inverse, from the shifted count (Julian day number + 32044).
void FromDayCount(long long shifted, int& day, int& month, int& year);

// The three numbers of a day/month/year text, each read as the platform
// reads an integer; missing parts give 0.
void ReadDateText(std::string_view text, int& day, int& month, int& year);

// "05" for 5, "12" for 12.
std::string TwoDigits(int value);
// The last two characters of the year + 1000 ("90" for 1990, "05" for 2005).
std::string ShortYear(int year);
// The first letters characters; 0 gives the whole text.
std::string FirstLetters(std::string_view text, int letters);

}  // namespace toolkit::calendar
