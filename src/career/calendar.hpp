#pragma once
// The day's optional activity (practice or the casino), the play button
// for the day, and the boss's weekly verdict on the player's seat.
namespace career {

// The activity buttons and the play button's picture and tooltip for the
// current day. The first Monday of a season has an activity, so a new or
// loaded career can practise at once.
int UpdateDayButtons();
// Dims every activity button: the day's activity is used or there is none.
int DisableDailyActions();
// From week 3: a seat-1 player whose boss relationship is 30 or less is
// demoted, a seat-2 player at 70 or more promoted; then the teams and
// drivers are read again.
int CheckBossRelationship();

}  // namespace career
