/*
 * Fills the home screen from the career data: circuit profile, starting grid or race result,
 * standings, date and cash. SetUpScreen_Home settles the shown circuit first and then runs the
 * panel functions; the browse buttons change the same number in core::Career() and redraw the
 * circuit panel. The tables share one pattern: load the static list with SelectAll, set its static
 * sortmode, sort, then number the rows. Since list and sort mode are shared state, each table sets
 * its own order before reading the list. History and leaderboard panels are reached through
 * HomeHooks(), where a null entry is skipped.
 */
#include "frontend/home_screen.hpp"

#include <functional>
#include <string>
#include <vector>

#include "career/calendar.hpp"
#include "career/driver.hpp"
#include "career/money.hpp"
#include "career/nation.hpp"
#include "career/profiles.hpp"
#include "career/relationships.hpp"
#include "career/sort_list.hpp"
#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/format.hpp"
#include "core/gadget_handles.hpp"
#include "core/resource_loaders.hpp"
#include "core/resources.hpp"
#include "platform/audio.hpp"
#include "race/track.hpp"
#include "support/locale_text.hpp"
#include "support/log.hpp"
#include "support/row_helpers.hpp"
#include "toolkit/gui_functions.hpp"

namespace frontend {

namespace {

constexpr int kCareerCircuits = 17;
constexpr int kRaceDay = 7;
constexpr int kRowsAbove = 4;

void SetLabel(toolkit::zim_TLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(toolkit::zim_TGadget* gadget, bool shown) {
    if (!gadget) return;
    if (shown)
        gadget->Show();
    else
        gadget->Hide();
}

// On Monday the circuit raced the day before is still the week's.
int CircuitOfTheWeek() {
    const core::CareerState& c = core::Career();
    // In week 5, day 1 gives circuit 4 and day 2 gives 5; in week 1 there is no earlier race, so
    // day 1 gives 1.
    return c.day == 1 && c.week > 1 ? c.week - 1 : c.week;
}

// Scrolls so that some rows above the selected one stay in view: row 12 with revealFrom 9 calls
// ShowItem(8). Rows up to revealFrom are not scrolled to, and neither is -1, which ListDrivers
// passes when the player has no row.
void SelectAndReveal(toolkit::zim_TTable* table, int selected, int revealFrom) {
    if (!table) return;
    table->SelectItem(selected);
    if (selected > revealFrom) table->ShowItem(selected - kRowsAbove);
}

std::string TeamName(const std::shared_ptr<career::TTeam>& team) {
    return team ? team->name : std::string();
}

using DriverRow = std::vector<std::string>;

// The drivers in the sort order given, one numbered row each where rowOf
// gives one; the player's row is selected and scrolled into view.
void ListDrivers(toolkit::zim_TTable& table, int sortmode, const std::string& title,
                 const std::function<DriverRow(const career::TDriver&, int position)>& rowOf) {
    // SortList is given the list alone, so the order has to be set on the type first.
    career::TDriver::sortmode = sortmode;
    career::SortList(career::TDriver::list);
    SetLabel(core::Gadgets().pan_results_lbl_title, title);
    table.ClearItems();
    int selected = -1;
    int position = 1;
    for (const auto& driver : *career::TDriver::list) {
        // An empty row leaves the driver out and keeps the number free: if the second driver in
        // the order is skipped, the third is listed as 2.
        DriverRow row = rowOf(*driver, position);
        if (row.empty()) continue;
        row.insert(row.begin(), std::to_string(position));
        table.AddItem(row, 0, {}, {});
        // Rows count from 0 and positions from 1; skipped drivers take neither, so position - 1 is
        // the row just added.
        if (driver->id == core::Career().PlayerId) selected = position - 1;
        ++position;
    }
    SelectAndReveal(&table, selected, 9);
}

DriverRow GridRow(const career::TDriver& driver, int) {
    if (driver.team <= 0) return {};
    // A time of 0 stands for not having qualified.
    const std::string time = driver.qualifyingtime == 0 ? support::GetLocaleText("tla_DidNotQualify")
                                                        : core::FormatTime(driver.qualifyingtime, 0);
    return {driver.name, TeamName(career::TTeam::GetTeamByDriverId(driver.id)), time};
}

// Drivers without a team take no place.
DriverRow ResultRow(const career::TDriver& driver, int position) {
    const auto team = career::TTeam::GetTeamByDriverId(driver.id);
    if (!team || team->id <= 0) return {};
    // A race time of 0 stands for not finishing and shows that text in place of points. Points
    // follow the position counted in ListDrivers, so drivers without a team don't use up a scoring
    // place.
    const std::string points = driver.lastracetime == 0
                                   ? support::GetLocaleText("tla_DidNotFinish")
                                   : std::to_string(race::TTrack::GetPositionPoints(position));
    return {driver.name, team->name, core::FormatTime(driver.lastracetime, 0), points};
}

std::string NationName(int nation) {
    return support::SelectString("name", "nation", nation);
}

// Expects TDriver::list to be loaded already. Returns the id of the player's team, which
// ShowTeamStandings needs to select its row, or 0 when the player isn't listed.
int ShowDriverStandings(toolkit::zim_TTable& table) {
    career::TDriver::sortmode = career::kDriverSortSeasonPoints;
    career::SortList(career::TDriver::list);
    table.ClearItems();
    int selected = 1;
    int playerTeam = 0;
    int position = 1;
    for (const auto& driver : *career::TDriver::list) {
        const auto team = career::TTeam::GetTeamByDriverId(driver->id);
        if (!team || team->id <= 0) continue;
        table.AddItem({std::to_string(position), driver->name, NationName(driver->nationality), team->name,
                       std::to_string(driver->seasonpts)},
                      0, {}, {});
        if (driver->id == core::Career().PlayerId) {
            selected = position - 1;
            playerTeam = team->id;
        }
        ++position;
    }
    SelectAndReveal(&table, selected, 7);
    return playerTeam;
}

void ShowTeamStandings(toolkit::zim_TTable& table, int playerTeam) {
    career::TTeam::SelectAll();
    career::TTeam::sortmode = career::kTeamSortSeasonPoints;
    career::SortList(career::TTeam::list);
    table.ClearItems();
    int selected = 0;
    int position = 1;
    for (const auto& team : *career::TTeam::list) {
        table.AddItem({std::to_string(position), team->name, std::to_string(team->seasonpts)}, 0, {}, {});
        if (team->id == playerTeam) selected = position - 1;
        ++position;
    }
    SelectAndReveal(&table, selected, 7);
}

void ShowCircuitRecord(core::GadgetHandles& g, int track) {
    const int record = support::SelectInt("laprecord", "track", track);
    // 0 means no record; both labels are emptied, or the circuit shown before would leave its
    // record there.
    if (record == 0) {
        SetLabel(g.pan_trackprofile_lbl_fastestlap, "");
        SetLabel(g.pan_trackprofile_lbl_lapholder, "");
        return;
    }
    SetLabel(g.pan_trackprofile_lbl_fastestlap, core::FormatTime(record, 0));
    const int holder = support::SelectInt("lapholder", "track", track);
    SetLabel(g.pan_trackprofile_lbl_lapholder, support::SelectString("name", "driver", holder));
}

void Browse(int step) {
    int& shown = core::Career().ShownTrack;
    shown += step;
    // Wraps at both ends: from 17 forward gives 18, then 1; from 1 back gives 0, then 17.
    if (shown < 1) shown = kCareerCircuits;
    if (shown > kCareerCircuits) shown = 1;
    ShowTrackPanel();
    if (HomeHooks().refresh_leaderboard_panel) HomeHooks().refresh_leaderboard_panel();
}

}  // namespace

HomeScreenHooks& HomeHooks() {
    static HomeScreenHooks hooks;
    return hooks;
}

int SetUpScreen_Home() {
    support::LogMessage("SetUpScreen_Home");
    toolkit::zim_SetScreen("screen_home", 1);
    core::GadgetHandles& g = core::Gadgets();
    Show(g.btn_HeaderOptions, true);
    Show(g.btn_HeaderQuit, true);
    Show(g.pan_header_prg_title, true);
    Show(g.btn_Track_Back, false);
    Show(g.btn_Track_Fwd, false);
    platform::PauseChannel(core::Res().CasinoAmbienceChannel);
    career::Profiles().ShownTeam = 1;
    // Must come before ShowTrackPanel, which reads it. It also undoes earlier browsing.
    core::Career().ShownTrack = CircuitOfTheWeek();
    UpdateCashLabel();
    ShowTrackPanel();
    ShowGridOrResult();
    ShowStandings();
    UpdateDateLabel();
    career::CheckBossRelationship();
    // Saving comes last, so that it follows whatever the boss check may change.
    career::SaveGameData();
    return 0;
}

int ShowTrackPanel() {
    core::GadgetHandles& g = core::Gadgets();
    career::ProfileState& p = career::Profiles();
    const int track = core::Career().ShownTrack;
    const int nation = support::SelectInt("nation", "track", track);
    p.ProfileTrackFlag = career::LoadFlag(nation);
    p.ProfileTrackImage = core::LoadImageFile("Media\\Tracks\\TrackIm_" + std::to_string(track) + ".png");
    SetLabel(g.pan_trackprofile_lbl_name, support::SelectString("name", "track", track));
    SetLabel(g.pan_trackprofile_lbl_length,
             core::FormatDecimals(support::SelectFloat("length", "track", track), 3) + " " +
                 support::GetLocaleText("tla_kilometers"));
    // A nation that isn't found empties the label rather than leaving the last circuit's.
    const auto named = career::TNation::SelectById(nation);
    SetLabel(g.pan_trackprofile_lbl_nation, named ? named->name : std::string());
    ShowCircuitRecord(g, track);
    if (HomeHooks().set_up_panel_history) HomeHooks().set_up_panel_history();
    return 0;
}

int ShowGridOrResult() {
    career::TDriver::SelectAll();
    core::GadgetHandles& g = core::Gadgets();
    const core::CareerState& c = core::Career();
    const std::string circuit = support::SelectString("name", "track", CircuitOfTheWeek());
    // The ordinary days' layout is set first, so the early return below leaves it in place, also
    // when the table or the driver list is missing.
    Show(g.pan_results, false);
    Show(g.pan_relationships, true);
    const bool raceDay = c.day == kRaceDay;
    // Week 4 day 7 shows the grid of circuit 4, week 5 day 1 its result, and week 1 day 1 neither,
    // as no race comes before it.
    const bool dayAfterRace = c.day == 1 && c.week > 1;
    if (!(raceDay || dayAfterRace) || !g.pan_results_tbl_results || !career::TDriver::list) return 0;
    Show(g.pan_results, true);
    Show(g.pan_relationships, false);
    if (raceDay)
        ListDrivers(*g.pan_results_tbl_results, career::kDriverSortQualifying,
                    circuit + " " + support::GetLocaleText("Grid"), GridRow);
    else
        ListDrivers(*g.pan_results_tbl_results, career::kDriverSortRaceTime,
                    circuit + " " + support::GetLocaleText("Result"), ResultRow);
    return 0;
}

int ShowStandings() {
    career::TTeam::SelectAll();
    career::TDriver::SelectAll();
    core::GadgetHandles& g = core::Gadgets();
    // Carried from the driver table to the team table; stays 0 when the driver table isn't filled.
    int playerTeam = 0;
    if (g.pan_driverchampionship_tbl_championship_drivers && career::TDriver::list)
        playerTeam = ShowDriverStandings(*g.pan_driverchampionship_tbl_championship_drivers);
    if (g.pan_driverchampionship_tbl_championship_teams)
        ShowTeamStandings(*g.pan_driverchampionship_tbl_championship_teams, playerTeam);
    return 0;
}

int UpdateDateLabel() {
    static const char* const kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    core::GadgetHandles& g = core::Gadgets();
    const core::CareerState& c = core::Career();
    SetLabel(g.pan_date_lbl_week, support::GetLocaleText("Week") + " " + std::to_string(c.week));
    // Day 1 is index 0. A day outside 1 to 7 gives an empty label instead of a read past the
    // array.
    SetLabel(g.pan_date_lbl_day, c.day >= 1 && c.day <= 7 ? support::GetLocaleText(kDays[c.day - 1]) : "");
    return 0;
}

int UpdateCashLabel() {
    toolkit::zim_TProgressBar* title = core::Gadgets().pan_header_prg_title;
    if (!title) return 0;
    title->SetText(career::TCurrency::GetString(core::Career().PlayerCurrency, career::GetCash()));
    // The header title is a progress bar used as a label; value 0 keeps the bar itself empty.
    title->SetValue(0);
    return 0;
}

int TrackPrevious() {
    Browse(-1);
    return 0;
}

int TrackNext() {
    Browse(+1);
    return 0;
}

}  // namespace frontend
