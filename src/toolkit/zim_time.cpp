/*
 * Holds a time of day as one count of seconds, gSeconds, and converts it to and from hours,
 * minutes and text. SetSeconds and SetMinutes bring the count into one day, while Create and
 * SetTime store what they get, so GetTime can return 24 hours or more and GetString reduces the
 * hours itself.
 */
#include "toolkit/zim_time.hpp"

#include "support/number_text.hpp"
#include "toolkit/calendar_math.hpp"

namespace toolkit {

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kMinutesPerDay = 1440;

}  // namespace

ZimTime ZimTime::Create(int seconds) {
    ZimTime time;
    time.gSeconds = seconds;
    return time;
}

ZimTime ZimTime::CreateMins(int minutes) {
    ZimTime time;
    time.SetMinutes(minutes);
    return time;
}

ZimTime ZimTime::CreateTime(int hours, int minutes, int seconds) {
    ZimTime time;
    time.SetTime(hours, minutes, seconds);
    return time;
}

std::optional<ZimTime> ZimTime::CreateString(std::string_view text) {
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view after = text.substr(first + 1);
    const std::size_t second = after.find(':');
    const int seconds =
        second == std::string_view::npos ? 0 : support::ParseLeadingInt(after.substr(second + 1));
    // The minutes text still carries any ":ss" behind it, so the parse has to stop at the second
    // colon.
    return CreateTime(support::ParseLeadingInt(text.substr(0, first)), support::ParseLeadingInt(after),
                      seconds);
}

void ZimTime::SetSeconds(int seconds) {
    // Times before midnight count back from the day's end: -60 becomes 86340, which is 23:59.
    gSeconds = calendar::FloorMod(seconds, kSecondsPerDay);
}

void ZimTime::SetMinutes(int minutes) {
    // Wrapping before the multiplication keeps the product at 86340 or less, however large minutes
    // is.
    gSeconds = calendar::FloorMod(minutes, kMinutesPerDay) * 60;
}

void ZimTime::SetTime(int hours, int minutes, int seconds) {
    gSeconds = hours * 3600 + minutes * 60 + seconds;
}

void ZimTime::GetTime(int& hours, int& minutes, int& seconds) const {
    hours = gSeconds / 3600;
    minutes = (gSeconds % 3600) / 60;
    seconds = gSeconds % 60;
}

std::string ZimTime::GetString(int hours24_flag, int seconds_flag) const {
    int hours = 0, minutes = 0, seconds = 0;
    GetTime(hours, minutes, seconds);
    hours %= 24;
    std::string text;
    // Taken before the hours are cut to 12, after which 1 and 13 look alike. Hour 0 prints as 12
    // AM and hour 12 as 12 PM.
    const bool morning = hours < 12;
    if (hours24_flag != 0) {
        text = calendar::TwoDigits(hours);
    } else {
        hours %= 12;
        text = std::to_string(hours == 0 ? 12 : hours);
    }
    text.append(":").append(calendar::TwoDigits(minutes));
    if (seconds_flag != 0) text.append(":").append(calendar::TwoDigits(seconds));
    if (hours24_flag == 0) text += morning ? " AM" : " PM";
    return text;
}

}  // namespace toolkit
