#pragma once
// A date held as its Julian day number (1 January 2000 is 2451545), with
// weekdays counted from 0 = Monday. The game keeps dates of birth this way.
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

class ZimDate {
  public:
    int gDate = 0;

    // With b at 0 or below, a is a Julian day number; otherwise the date is
    // day a, month b, year c.
    static ZimDate Create(int a, int b, int c);

    int SetDate(int day, int month, int year);
    // A day/month/year text; missing or unreadable parts count as 0.
    int SetDateStr(std::string_view text);
    void SetJulian(int number) { gDate = number; }
    int GetJulian() const { return gDate; }
    void GetDate(int& day, int& month, int& year) const;
    // Format 0 "Mo 05 03 1990", 1 "Mo 05 Mar 1990", 2 "Monday 5th March
    // 1990"; without the weekday the text begins with a blank.
    std::string GetString(int format, int weekday_flag) const;
    // The months move first and the days after.
    void ChangeDate(int days, int months, int years);
    int GetWeekday() const { return Weekday(gDate); }

    static int Weekday(int julian);
    // letters 0 gives the whole name.
    static std::string WeekdayString(int weekday, int letters);
    static std::string MonthString(int month, int full);
    // Every date from from (included) to to (excluded) on that weekday.
    static std::vector<ZimDate> GetWeekdayDates(const ZimDate& from, const ZimDate& to, int weekday);
};

}  // namespace toolkit
