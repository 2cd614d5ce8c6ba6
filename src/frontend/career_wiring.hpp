#pragma once
// The career's screens joined to the interface: the dispatch rows of the
// title, new-player, home and team screens, the canvases, and the calls
// the career and the race engine make into the screens above them.
namespace frontend {

// What the career room and sessions call upward; run at start-up.
void WireCareerHooks();
// The career's dispatch rows and canvases; run once the gadgets exist.
void WireCareerInterface();

// The navigation bar's play button, until the calendar's day advance
// exists.
struct CareerScreenHooks {
    void (*advance_day)() = nullptr;
};
CareerScreenHooks& CareerScreens();

}  // namespace frontend
