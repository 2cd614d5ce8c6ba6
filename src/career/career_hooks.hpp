#pragma once
// What the career calls in the front end above it (the home, title and
// options screens) and in parts of the game still to come. The front end
// fills these at start-up; an unset hook is skipped.
#include <functional>

namespace career {

struct CareerHooks {
    std::function<void()> set_up_screen_home;
    std::function<void()> update_cash_label;
    std::function<void()> update_date_label;
    std::function<void()> set_up_screen_start;
    std::function<void()> set_up_screen_options;
};

CareerHooks& Hooks();

// Calls the hook when it is set.
inline void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace career
