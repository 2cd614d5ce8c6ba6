// Day numbers, Julian day numbers, weekdays and date texts, checked against
// the standard library's own calendar for every day of the years 1 to 9999.
#include <gtest/gtest.h>

#include <chrono>

#include "toolkit/date_functions.hpp"
#include "toolkit/zim_date.hpp"
#include "toolkit/zim_time.hpp"

using namespace toolkit;
namespace chr = std::chrono;

// Each day is converted both ways in both numberings, and its weekday is worked out three times.
// Since the expected values come from std::chrono, an error shared by the toolkit's own functions
// cannot hide.
TEST(DateCalendar, EveryDayOfTheYearsOneTo9999MatchesAnIndependentCalendar) {
    const chr::sys_days day_zero = chr::year{1900} / chr::January / 1;
    const chr::sys_days first = chr::year{1} / chr::January / 1;
    const chr::sys_days last = chr::year{9999} / chr::December / 31;
    int failures = 0;
    // Stops after five failures, as one wrong rule would otherwise report millions of days.
    for (chr::sys_days at = first; at <= last && failures < 5; at += chr::days{1}) {
        const chr::year_month_day date{at};
        const int day = int(unsigned(date.day())), month = int(unsigned(date.month())),
                  year = int(date.year());
        const int number = int((at - day_zero).count());
        // 1 January 1900 is day number 0 and Julian day 2415021, so the two counts differ by that
        // constant.
        const int julian = number + 2415021;
        const chr::weekday weekday{at};

        int d = 0, m = 0, y = 0;
        ZimDayToDate(number, d, m, y);
        ZimDate held = ZimDate::Create(day, month, year);
        int jd = 0, jm = 0, jy = 0;
        // With month and year both 0, Create takes its first argument as a Julian day number, not
        // as a day of the month.
        ZimDate::Create(julian, 0, 0).GetDate(jd, jm, jy);
        // Two weekday counts are in use. The free functions start at Sunday = 0, like c_encoding;
        // GetWeekday starts at Monday = 0, which is iso_encoding less 1.
        const bool ok = ZimDayNumber(day, month, year) == number && d == day && m == month && y == year &&
                        held.GetJulian() == julian && jd == day && jm == month && jy == year &&
                        ZimWeekdayOf(day, month, year) == int(weekday.c_encoding()) &&
                        ZimDayNumberWeekday(number) == int(weekday.c_encoding()) &&
                        held.GetWeekday() == int(weekday.iso_encoding()) - 1;
        if (!ok) {
            ++failures;
            ADD_FAILURE() << day << "/" << month << "/" << year << ": day number "
                          << ZimDayNumber(day, month, year) << " (want " << number << "), back " << d << "/"
                          << m << "/" << y << ", julian " << held.GetJulian() << " (want " << julian
                          << "), weekdays " << ZimWeekdayOf(day, month, year) << " " << held.GetWeekday();
        }
    }
}

TEST(DateCalendar, KnownDaysAndTheTwoWeekdayCounts) {
    EXPECT_EQ(ZimDayNumber(1, 1, 1900), 0);
    EXPECT_EQ(ZimDayNumber(1, 1, 2000), 36524);
    int d = 0, m = 0, y = 0;
    ZimDayToDate(-1, d, m, y);
    // Packs the date into one number for a single comparison: 31 December 1899 becomes 31121899.
    EXPECT_EQ(d * 1000000 + m * 10000 + y, 31121899);
    const ZimDate millennium = ZimDate::Create(1, 1, 2000);
    EXPECT_EQ(millennium.GetJulian(), 2451545);
    EXPECT_EQ(millennium.GetWeekday(), 5);
    // The same Saturday is 5 when counted from Monday and 6 when counted from Sunday, so the two
    // results must not be mixed.
    EXPECT_EQ(ZimWeekdayOf(1, 1, 2000), 6);
}

// Day 0 is the last day of the month before, so 0 March 2000 is 29 February. Month 0 is December
// of the year before, and month -25 of 1990 counts back to November 1987.
TEST(DateCalendar, OutOfRangeDaysAndMonthsRunOn) {
    struct Case {
        int day, month, year;
        int want_day, want_month, want_year;
    } cases[] = {
        {32, 1, 1990, 1, 2, 1990},  {1, 0, 1990, 1, 12, 1989}, {1, 13, 1990, 1, 1, 1991},
        {1, -11, 1990, 1, 1, 1989}, {0, 3, 2000, 29, 2, 2000}, {1, -25, 1990, 1, 11, 1987},
    };
    for (const Case& c : cases) {
        int d = 0, m = 0, y = 0;
        ZimDayToDate(ZimDayNumber(c.day, c.month, c.year), d, m, y);
        EXPECT_EQ(std::tie(d, m, y), std::tie(c.want_day, c.want_month, c.want_year))
            << c.day << "/" << c.month << "/" << c.year;
    }
}

// Months and years move first, then the day runs on. 31 March plus a month is 31 April, which
// becomes 1 May. 28 February 1999 plus a year and a day is 29 February 2000; adding the day first
// would give 1 March.
TEST(DateCalendar, ChangeDateMovesTheMonthFirst) {
    struct Case {
        int day, month, year, days, months, years;
        int want_day, want_month, want_year;
    } cases[] = {
        {31, 3, 1990, 0, 1, 0, 1, 5, 1990},     {31, 1, 1990, 0, -1, 0, 31, 12, 1989},
        {15, 6, 1990, 0, -30, 0, 15, 12, 1987}, {28, 2, 1999, 1, 0, 1, 29, 2, 2000},
        {1, 1, 1, -1, 0, 0, 31, 12, 0},
    };
    for (const Case& c : cases) {
        ZimDate date = ZimDate::Create(c.day, c.month, c.year);
        date.ChangeDate(c.days, c.months, c.years);
        int d = 0, m = 0, y = 0;
        date.GetDate(d, m, y);
        EXPECT_EQ(std::tie(d, m, y), std::tie(c.want_day, c.want_month, c.want_year))
            << c.day << "/" << c.month << "/" << c.year << " moved by " << c.months << " months";
    }
}

TEST(DateCalendar, MonthLengthsGridAndAges) {
    // 1900 divides by 100 but not by 400, so it is no leap year, while 2000 is.
    EXPECT_EQ(ZimDaysInMonth(2, 1900), 28);
    EXPECT_EQ(ZimDaysInMonth(2, 2000), 29);
    EXPECT_EQ(ZimDaysInMonth(12, 1999), 31);

    // The grid is indexed by column, then by week, with Sunday as column 0. Cells outside the
    // month hold 0.
    const ZimMonthGrid march = ZimCalendarGrid(3, 1990);  // 1 March 1990 was a Thursday
    for (int column = 0; column < 4; ++column) EXPECT_EQ(march[column][0], 0);
    EXPECT_EQ(march[4][0], 1);
    EXPECT_EQ(march[6][4], 31);                     // Saturday of the fifth week
    EXPECT_EQ(ZimCalendarGrid(8, 1992)[6][0], 1);   // starts on a Saturday ...
    // A month of 31 days that starts in column 6 needs six rows: 1 + 5 * 7 + 1 - 6 = 31.
    EXPECT_EQ(ZimCalendarGrid(8, 1992)[1][5], 31);  // ... and reaches the sixth row

    // 2001 has no 29 February, so the date runs on to 1 March.
    EXPECT_EQ(ZimNextYearDayNumber(ZimDayNumber(29, 2, 2000)), ZimDayNumber(1, 3, 2001));
    const int born = ZimDayNumber(5, 3, 1990);
    // A year counts only once the birthday is reached: the day before gives 19, the day itself 20.
    // With the dates swapped the result is 0, never negative.
    EXPECT_EQ(ZimYearsBetween(ZimDayNumber(4, 3, 2010), born), 19);
    EXPECT_EQ(ZimYearsBetween(ZimDayNumber(5, 3, 2010), born), 20);
    EXPECT_EQ(ZimYearsBetween(born, ZimDayNumber(5, 3, 2010)), 0);
}

TEST(DateCalendar, DateTexts) {
    // The second argument picks the style: 0 long, 1 short, 2 numbers only. The third adds the
    // weekday in the first two, and an unknown style gives an empty text.
    const int day = ZimDayNumber(5, 3, 1990);  // a Monday
    EXPECT_EQ(ZimDayNumberString(day, 0, 0), "5 March 1990");
    EXPECT_EQ(ZimDayNumberString(day, 0, 1), "Monday 5 March 1990");
    EXPECT_EQ(ZimDayNumberString(day, 1, 1), "Mo 5 Mar 90");
    EXPECT_EQ(ZimDayNumberString(day, 2, 0), "05/03/90");
    EXPECT_EQ(ZimDateString(5, 3, 2005, 2, 0), "05/03/05");
    EXPECT_EQ(ZimDayNumberString(day, 3, 0), "");

    // ZimDate numbers its styles differently: 0 is numeric here and 1 has the short month. Without
    // a weekday the text still begins with the space that would follow it.
    const ZimDate held = ZimDate::Create(5, 3, 1990);
    EXPECT_EQ(held.GetString(0, 1), "Mo 05 03 1990");
    EXPECT_EQ(held.GetString(1, 0), " 05 Mar 1990");
    EXPECT_EQ(ZimDate::Create(22, 6, 1990).GetString(2, 0), " 22nd June 1990");
    EXPECT_EQ(ZimDate::Create(11, 6, 1990).GetString(2, 1), "Monday 11st June 1990");
    // Months run from 1 to 12 and weekdays from 0 to 6; a number just past the end gives an empty
    // name.
    EXPECT_EQ(ZimMonthName(13, 1), "");
    EXPECT_EQ(ZimWeekdayName(7), "");
}

TEST(DateCalendar, MalformedDateTextsCountMissingPartsAsZero) {
    EXPECT_EQ(ZimDayNumberFromString("5/3/1990"), ZimDayNumber(5, 3, 1990));
    // A missing year counts as year 0, and the empty text as day 0 of month 0 of year 0. Neither
    // reports an error, so callers must check the text beforehand.
    EXPECT_EQ(ZimDayNumberFromString("5/3"), ZimDayNumber(5, 3, 0));
    EXPECT_EQ(ZimDayNumberFromString(""), ZimDayNumber(0, 0, 0));
    ZimDate date;
    EXPECT_EQ(date.SetDateStr("x/y/z"), ZimDate().SetDate(0, 0, 0));
    // Spaces before a number and text after the year are ignored.
    EXPECT_EQ(date.SetDateStr(" 7/ 2/1999 trailing"), ZimDate::Create(7, 2, 1999).GetJulian());
}

TEST(DateCalendar, TimesOfDay) {
    // CreateString gives an optional that stays empty when the text has no colon, so it must be
    // checked before use. 7:45 is 7 * 3600 + 45 * 60 = 27900 seconds.
    EXPECT_EQ(ZimTime::CreateString("7:45")->GetSeconds(), 27900);
    EXPECT_FALSE(ZimTime::CreateString("745").has_value());
    EXPECT_EQ(ZimTime::CreateString("1:02:03")->GetSeconds(), 3723);

    ZimTime time;
    // Times wrap within one day: -1 becomes the last second, 86399. SetMinutes replaces the whole
    // time, and 1500 minutes less a day of 1440 leaves 60, or 3600 seconds.
    time.SetSeconds(-1);
    EXPECT_EQ(time.GetSeconds(), 86399);
    time.SetMinutes(1500);
    EXPECT_EQ(time.GetSeconds(), 3600);

    const ZimTime afternoon = ZimTime::CreateTime(13, 5, 9);
    // The first argument chooses the 24-hour form and the second adds the seconds. In the 12-hour
    // form midnight reads as 12, not 0.
    EXPECT_EQ(afternoon.GetString(1, 0), "13:05");
    EXPECT_EQ(afternoon.GetString(1, 1), "13:05:09");
    EXPECT_EQ(afternoon.GetString(0, 0), "1:05 PM");
    EXPECT_EQ(ZimTime::Create(0).GetString(0, 0), "12:00 AM");

    EXPECT_EQ(ZimMinutesString(605, 1, 0), "10:05");
    EXPECT_EQ(ZimMinutesString(1505, 0, 1), "1:05");
    EXPECT_EQ(ZimMinutesFromString("2:30"), 150);
    // Without a colon this returns 0, the same as midnight, unlike CreateString, whose empty
    // result shows the failure.
    EXPECT_EQ(ZimMinutesFromString("230"), 0);
    int minutes = 5, days = 0;
    // Both functions turn 5 - 10 = -5 into 1435, but only the carrying one records the step back
    // in days, as -1.
    ZimAddMinutesWrap(minutes, -10);
    EXPECT_EQ(minutes, 1435);
    minutes = 5;
    ZimAddMinutesCarry(minutes, days, -10);
    EXPECT_EQ(std::tie(minutes, days), std::make_tuple(1435, -1));
}
