// The race-information table, the results panel shown over the circuit once
// the player's session is over, refilled for the session's status.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app_state.hpp"
#include "core/format.hpp"
#include "core/gadget_handles.hpp"
#include "race/car.hpp"
#include "race/session_results.hpp"
#include "race/track.hpp"
#include "support/locale_text.hpp"
#include "support/log.hpp"

namespace race {

namespace {

// The title may be null and is then skipped, but the table must not be: UpdateRaceInfoTable checks
// it before any of the fill functions runs.
struct InfoPanel {
    toolkit::zim_TLabel* title;
    toolkit::zim_TTable* table;
};

// Sets the title and the two headings the status changes, and empties the table.
void StartTable(const InfoPanel& panel, const std::string& title, const std::string& first,
                const std::string& last) {
    if (panel.title) panel.title->SetText(support::GetLocaleText(title));
    // Only columns 0 and 4 change their heading with the session. An empty key blanks the heading
    // instead of being looked up as a text.
    panel.table->SetColumnHeading(0, first.empty() ? "" : support::GetLocaleText(first));
    panel.table->SetColumnHeading(4, last.empty() ? "" : support::GetLocaleText(last));
    panel.table->ClearItems();
}

// Callers pass five texts in column order: a number, the driver's name, the team, a time and the
// points, the last one empty outside a finish.
void AddRow(const InfoPanel& panel, std::vector<std::string> texts) {
    panel.table->AddItem(texts, 0, {}, {});
}

// A car without a driver never counts as the player's.
bool IsPlayers(const TCar& car) {
    return car.mydriver && car.mydriver->id == core::Career().PlayerId;
}

// Zero or less means that no time was set, so the cell stays blank rather than showing a time of
// zero.
std::string TimeOrEmpty(int ms) {
    return ms > 0 ? core::FormatTime(ms, 0) : "";
}

// One row a car in the order of the given sort, the player's row selected.
template <typename MakeRow>
void FillByPlace(const InfoPanel& panel, MakeRow makeRow) {
    // Places count from 1 and table rows from 0, so the third car has p = 3 and sits in row 2.
    int p = 1;
    int selected = -1;
    for (const TCar::Ref& car : *TCar::list) {
        AddRow(panel, makeRow(*car, p));
        if (IsPlayers(*car)) selected = p - 1;
        ++p;
    }
    // Stays -1 when no car is the player's, and then no row is selected.
    if (selected >= 0) panel.table->SelectItem(selected);
}

void FillFinish(const InfoPanel& panel) {
    // The sort mode is shared by all cars, so it is set right before the sort. FillByPlace then
    // takes each place from the list's new order.
    TCar::sortmode = kSortFinishTime;
    TCar::SortAll();
    StartTable(panel, "Finish", "tla_Position", "tla_Points");
    FillByPlace(panel, [](TCar& car, int p) {
        const int time = car.mydriver->lastracetime;
        // Filling the table also writes the final place back to the car.
        car.position = p;
        // A car without a race time still gets a place, but its time and points stay blank.
        return std::vector<std::string>{std::to_string(p), car.mydriver->name, TeamNameOf(car),
                                        TimeOrEmpty(time),
                                        time > 0 ? std::to_string(TTrack::GetPositionPoints(p)) : ""};
    });
}

// Lists the laps of one driver, where the other two tables have a row for each car.
void FillPractice(const InfoPanel& panel) {
    StartTable(panel, "Practice", "Lap", "");
    const TCar::Ref player = TCar::SelectByDriverId(core::Career().PlayerId);
    // The title and headings are already set by now, so without a player's car the table shows
    // empty.
    if (!player) return;
    int lap = 1;
    int fastest = -1;
    int fastestTime = 0;
    for (const std::string& text : player->mydriver->l_laptimes) {
        const int time = std::atoi(text.c_str());
        support::LogMessage(text);
        AddRow(panel, {std::to_string(lap), player->mydriver->name, TeamNameOf(*player),
                       core::FormatTime(time, 0), ""});
        // On equal times the later lap is the one shown.
        if (fastest < 0 || time <= fastestTime) {
            // With laps of 61000, 60000 and 60000 ms this ends at 2, the row of the third lap.
            fastest = lap - 1;
            fastestTime = time;
        }
        ++lap;
    }
    if (fastest >= 0) panel.table->SelectItem(fastest);
}

// Works like FillFinish but on best laps, without points and without touching the cars' position.
void FillQualifying(const InfoPanel& panel) {
    TCar::sortmode = kSortBestLap;
    TCar::SortAll();
    StartTable(panel, "Qualifying", "tla_Position", "");
    FillByPlace(panel, [](TCar& car, int p) {
        return std::vector<std::string>{std::to_string(p), car.mydriver->name, TeamNameOf(car),
                                        TimeOrEmpty(car.bestlaptime), ""};
    });
}

}  // namespace

int TTrack::UpdateRaceInfoTable() {
    const core::GadgetHandles& g = core::Gadgets();
    const InfoPanel panel{g.pan_raceinfo_lbl_title, g.pan_raceinfo_tbl_info};
    // Returning here leaves the panel as it was. The same happens below for a status that has no
    // table of its own.
    if (!panel.table || !TCar::list) return 0;
    switch (racestatus) {
        case kRaceRunning:
            FillFinish(panel);
            break;
        case kRacePractice:
            FillPractice(panel);
            break;
        case kRaceQualifying:
            FillQualifying(panel);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace race
