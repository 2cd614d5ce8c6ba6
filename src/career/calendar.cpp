/*
 * Lights or dims the activity buttons for the current day, changes the play button, and moves the
 * player between a team's two seats when the boss's opinion passes a limit. The practice button's
 * opacity doubles as the state: UpdateDayButtons settles it first and copies it to the three
 * casino buttons. CheckBossRelationship writes the seat swap to the shared database, which must be
 * open, and then rebuilds the team and driver lists from it.
 */
#include "career/calendar.hpp"

#include "career/driver.hpp"
#include "career/row_update.hpp"
#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "core/message_box.hpp"
#include "core/resource_loaders.hpp"
#include "support/locale_text.hpp"
#include "support/row_helpers.hpp"

namespace career {

namespace {

constexpr float kAvailable = 1.0f;
constexpr float kUsed = 0.5f;
// The gap between the two limits stops a player from bouncing between seats: one demoted at 30 has
// to climb to 70 to get seat 1 back.
constexpr int kDemotionAt = 30;
constexpr int kPromotionAt = 70;
constexpr int kFirstBossWeek = 3;

void SetAlpha(toolkit::zim_TButton* button, float alpha) {
    if (button) button->gAlpha = alpha;
}

void SetPlayButton(const char* picture, const char* tip_key) {
    toolkit::zim_TButton* play = core::Gadgets().btn_Play;
    if (!play) return;
    play->SetImage(core::LoadImageFile(std::string("Skin/Graphics/Buttons/") + picture));
    play->gTip = support::GetLocaleText(tip_key);
}

void SwapSeats(const TTeam& team) {
    // Both columns change in one statement, so the row never holds one driver in both seats. The
    // team in memory keeps the old order until it is read again.
    UpdateRow(support::SharedDatabase(), "team", {{"driver1", team.driver2}, {"driver2", team.driver1}},
              team.id);
}

}  // namespace

int UpdateDayButtons() {
    core::GadgetHandles& g = core::Gadgets();
    const core::CareerState& c = core::Career();
    if ((c.day >= 2 && c.day <= 5) || (c.day == 1 && c.week == 1))
        SetAlpha(g.btn_Practice, kAvailable);
    else
        DisableDailyActions();
    const float alpha = g.btn_Practice ? g.btn_Practice->gAlpha : kUsed;
    SetAlpha(g.btn_Casino, alpha);
    SetAlpha(g.btn_Relations_PitCrewCasino, alpha);
    SetAlpha(g.btn_Relations_FriendsCasino, alpha);
    // Days 2 to 5 match none of these tests, so the picture set on day 1 stays until day 6.
    if (c.day == 1) SetPlayButton("Play.png", "btn_NavBar_Play");
    if (c.day == 6) SetPlayButton("Play_Qualify.png", "btn_NavBar_PlayQualify");
    if (c.day == 7) SetPlayButton("Play_Race.png", "btn_NavBar_PlayRace");
    return 0;
}

int DisableDailyActions() {
    core::GadgetHandles& g = core::Gadgets();
    for (toolkit::zim_TButton* button :
         {g.btn_Practice, g.btn_Casino, g.btn_Relations_PitCrewCasino, g.btn_Relations_FriendsCasino})
        SetAlpha(button, kUsed);
    return 0;
}

int CheckBossRelationship() {
    const core::CareerState& c = core::Career();
    if (c.week < kFirstBossWeek) return 0;
    const auto player = TDriver::GetDriverById(c.PlayerId);
    const auto team = player ? TTeam::GetById(player->team) : nullptr;
    if (team) {
        const int seat = team->GetDriverNumber(c.PlayerId);
        if (seat == 1 && c.relboss <= kDemotionAt) {
            core::ShowMessageBox("CMESSAGE_BOSSDEMOTION", 0);
            SwapSeats(*team);
        } else if (seat == 2 && c.relboss >= kPromotionAt) {
            core::ShowMessageBox("CMESSAGE_BOSSPROMOTION", 0);
            SwapSeats(*team);
        }
    }
    // Teams come first because TDriver::Create takes each driver's seat from the team list.
    TTeam::SelectAll();
    TDriver::SelectAll();
    return 0;
}

}  // namespace career
