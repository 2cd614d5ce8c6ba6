#pragma once
// The career's home screen: the circuit of the week, the grid or the
// result, the relationships, both championships, the date and the cash.
#include <functional>

namespace frontend {

// Calls into screens still to come: the race history beside the track
// panel, and the leaderboard that follows the shown circuit.
struct HomeScreenHooks {
    std::function<void()> set_up_panel_history;
    std::function<void()> refresh_leaderboard_panel;
};
HomeScreenHooks& HomeHooks();

int SetUpScreen_Home();
int ShowTrackPanel();
int ShowGridOrResult();
int ShowStandings();
int UpdateDateLabel();
int UpdateCashLabel();
int TrackPrevious();
int TrackNext();

}  // namespace frontend
