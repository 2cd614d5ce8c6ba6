#pragma once
// A time of day in seconds since midnight.
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

class ZimTime {
  public:
    int gSeconds = 0;

    // Stored as given.
    static ZimTime Create(int seconds);
    static ZimTime CreateMins(int minutes);
    static ZimTime CreateTime(int hours, int minutes, int seconds);
    // "h:mm" or "h:mm:ss"; nothing without a ":".
    static std::optional<ZimTime> CreateString(std::string_view text);

    // Wrapped into one day.
    void SetSeconds(int seconds);
    void SetMinutes(int minutes);
    // Not wrapped.
    void SetTime(int hours, int minutes, int seconds);
    void GetTime(int& hours, int& minutes, int& seconds) const;
    int GetSeconds() const { return gSeconds; }
    int GetMinutes() const { return gSeconds / 60; }
    // "13:05", "13:05:09" or "1:05 PM".
    std::string GetString(int hours24_flag, int seconds_flag) const;
};

}  // namespace toolkit
