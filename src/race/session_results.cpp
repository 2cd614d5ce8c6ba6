// A session's end: lap records, the results of cars that did not finish,
// points and statistics, the career's history, and the next screen.
#include "race/session_results.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "career/driver.hpp"
#include "career/team.hpp"
#include "career/transaction.hpp"
#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "platform/random.hpp"
#include "race/car.hpp"
#include "race/pit_radio.hpp"
#include "race/race_state.hpp"
#include "race/session_hooks.hpp"
#include "race/track.hpp"
#include "support/log.hpp"
#include "support/row_helpers.hpp"

namespace race {

namespace {

// This track id never has its records stored by Quit, and leaving it goes straight to the home
// screen without results.
constexpr int kTestTrack = 18;
// Stands in for the lap record, at one minute, while a track has none.
constexpr int kNoRecordLapMs = 60000;
constexpr int kRelationshipBoss = 1;
constexpr int kRelationshipFans = 3;

// An empty winner and position 0 mean that no race was scored or the player was not in it.
struct RaceOutcome {
    std::string winner;
    int playerPosition = 0;
};

bool IsPlayers(const TCar& car) {
    return car.mydriver && car.mydriver->id == core::Career().PlayerId;
}

int RecordPace(const TTrack& track) {
    return track.laprecord > 0 ? track.laprecord : kNoRecordLapMs;
}

void SortCars(int mode) {
    TCar::sortmode = mode;
    TCar::SortAll();
}

// Cars still running are placed behind the car ahead of them, each 0.5 to
// 2.5 s later; when nobody finished, the first of them takes the whole
// distance at just over record pace. The player's unfinished car keeps no
// time and is passed over: the car behind follows the car ahead of it.
void SimulateRaceTimes(const TTrack& track) {
    // The finish time of the last car that has one; 0 until then. A finisher at 180000 followed by
    // two unfinished cars might give 181200 and then 182900.
    int previous = 0;
    for (const TCar::Ref& car : *TCar::list) {
        career::TDriver& driver = *car->mydriver;
        if (driver.lastracetime <= 0 && !IsPlayers(*car)) {
            // Three laps on a 40000 record with a draw of 600 make 3 * 40600 = 121800. The car's
            // own 500 to 2500 is then added on top.
            if (previous == 0) previous = track.totallaps * (RecordPace(track) + platform::Rand(500, 750));
            driver.lastracetime = previous + platform::Rand(500, 2500);
        }
        // The test keeps the player's missing time from resetting the chain to 0.
        if (driver.lastracetime > 0) previous = driver.lastracetime;
    }
}

void InsertHistoryRow(const career::TDriver& driver, const std::string& team, int position, int points) {
    support::TSQLiter& db = support::SharedDatabase();
    const std::string sql =
        "INSERT INTO history (year, track, driver, team, position, time, points) VALUES (?, ?, ?, ?, ?, ?, "
        "?)";
    support::LogMessage(sql + " [" + driver.name + ", " + team + "]");
    sqlite3_stmt* stmt = db.Prepare(sql);
    const core::CareerState& career = core::Career();
    // The order must match the column list in the SQL, since values are bound by position.
    // Everything is bound as text.
    const std::string values[] = {
        std::to_string(career.year), std::to_string(career.week),         driver.name,           team,
        std::to_string(position),    std::to_string(driver.lastracetime), std::to_string(points)};
    // Statement parameters count from 1, the array from 0.
    for (int i = 0; i < 7; ++i) db.BindText(stmt, i + 1, values[i]);
    db.Step(stmt);
    db.Finalize(stmt);
}

void AddNewsRow(int position, const std::string& driver, const std::string& team, int points) {
    toolkit::zim_TTable* table = core::Gadgets().pan_news_tbl_results;
    if (table) table->AddItem({std::to_string(position), driver, team, std::to_string(points)}, 0, {}, {});
}

// Adds one car's result to driver, team, news table and history together. Second place, for
// example, earns 8 points and a podium but no win. A driver without a team still scores, with an
// empty team name in the table and the history.
void ScoreRacePosition(TCar& car, int p, RaceOutcome& outcome) {
    career::TDriver& driver = *car.mydriver;
    const int pts = TTrack::GetPositionPoints(p);
    driver.careerraces += 1;
    driver.careerpts += pts;
    driver.seasonraces += 1;
    driver.seasonpts += pts;
    if (p <= 3) {
        driver.careerpodiums += 1;
        driver.seasonpodiums += 1;
    }
    if (p == 1) {
        driver.careerwins += 1;
        driver.seasonwins += 1;
        outcome.winner = driver.name;
    }
    const std::shared_ptr<career::TTeam> team = career::TTeam::GetTeamByDriverId(driver.id);
    if (team) {
        team->seasonpts += pts;
        if (p <= 3) team->seasonpodiums += 1;
        if (p == 1) {
            team->careerwins += 1;
            team->seasonwins += 1;
        }
    }
    if (IsPlayers(car)) outcome.playerPosition = p;
    const std::string teamName = team ? team->name : "";
    AddNewsRow(p, driver.name, teamName, pts);
    InsertHistoryRow(driver, teamName, p, pts);
}

RaceOutcome RaceResults(const TTrack& track) {
    // Running order has to come first, because simulated times are chained from the car ahead. The
    // second sort then ranks the field by those times, and its order decides the points.
    SortCars(kSortRunningOrder);
    SimulateRaceTimes(track);
    SortCars(kSortFinishTime);
    RaceOutcome outcome;
    // Lives until the function returns, so the history rows of the whole field are written within
    // it.
    career::Transaction transaction(support::SharedDatabase());
    int p = 1;
    for (const TCar::Ref& car : *TCar::list) ScoreRacePosition(*car, p++, outcome);
    return outcome;
}

// Pole and grid come from the same qualifying time: a driver who set no
// time gets a simulated one, stronger teams (lower ids) quicker.
void SimulateQualifyingTimes(const TTrack& track) {
    for (const TCar::Ref& car : *TCar::list) {
        career::TDriver& driver = *car->mydriver;
        if (driver.qualifyingtime > 0 || IsPlayers(*car)) continue;
        // With a record of 60000, a draw of 700, team 3 and a team draw of 200, the time is 60000
        // + 700 + 600 = 61300.
        driver.qualifyingtime =
            RecordPace(track) + platform::Rand(500, 1000) + driver.team * platform::Rand(100, 250);
    }
}

// A car without a time, which after the simulation can only be the player's, gets a key above
// 999999999 and falls behind the timed cars. Equal times keep their list order.
void SortByQualifyingTime() {
    const auto key = [](const TCar::Ref& car) {
        const int time = car->mydriver->qualifyingtime;
        return time > 0 ? static_cast<long long>(time) : 999999999LL + car->position;
    };
    std::stable_sort(TCar::list->begin(), TCar::list->end(),
                     [&key](const TCar::Ref& a, const TCar::Ref& b) { return key(a) < key(b); });
    // Positions are rewritten from 1 to match the new order, after the sort has finished using the
    // old ones in its keys.
    for (std::size_t i = 0; i < TCar::list->size(); ++i) (*TCar::list)[i]->position = static_cast<int>(i) + 1;
}

void ChangeRelationship(int kind, float amount) {
    CallHook(Hooks().change_relationship, kind, amount, 1);
}

// The stronger the team (the lower its id) and the higher the difficulty, the better the place the
// boss expects. For team 5 at difficulty 2, places 2 to 7 give +3, 8 and 9 give 0, and 10 or worse
// gives -3. Pole gives +5 and is the only result that also moves the fans.
void JudgePlayersQualifying(int p, int teamId) {
    const int difficulty = core::Options().difficulty;
    if (p == 1) {
        ChangeRelationship(kRelationshipBoss, 5);
        ChangeRelationship(kRelationshipFans, 5);
    } else if (p <= teamId + 4 - difficulty) {
        ChangeRelationship(kRelationshipBoss, 3);
    } else if (p < 2 * teamId) {
        ChangeRelationship(kRelationshipBoss, 0);
    } else {
        ChangeRelationship(kRelationshipBoss, -3);
    }
}

// Times must be complete before sorting, since the first car in the list is credited with the
// pole.
void QualifyingResults(const TTrack& track) {
    SimulateQualifyingTimes(track);
    SortByQualifyingTime();
    int p = 1;
    for (const TCar::Ref& car : *TCar::list) {
        career::TDriver& driver = *car->mydriver;
        const std::shared_ptr<career::TTeam> team = career::TTeam::GetTeamByDriverId(driver.id);
        if (p == 1) {
            driver.careerpoles += 1;
            driver.seasonpoles += 1;
            if (team) team->careerpoles += 1;
        }
        // The driver's own team number is used when no team is found.
        if (IsPlayers(*car)) JudgePlayersQualifying(p, team ? team->id : driver.team);
        ++p;
    }
}

void EndSession(TTrack& track) {
    track.mode = kModeNoSession;
    CreateRadioQueue();
}

void SelectNewsRow(int row) {
    toolkit::zim_TTable* table = core::Gadgets().pan_news_tbl_results;
    // Rows count from 0, so the caller passes position - 1; a player without a position gives -1
    // and selects nothing.
    if (table && row >= 0) table->SelectItem(row);
}

// Results change drivers and teams in memory, so they come first. The database update follows,
// then the cars are cleared, and only then is the game saved and the next screen shown.
void CareerSessionEnd(TTrack& track) {
    const std::string circuit = support::SelectString("name", "track", track.id);
    if (toolkit::zim_TTable* table = core::Gadgets().pan_news_tbl_results) table->ClearItems();
    // A race left on the grid counts as a race too: it is scored with simulated times and leads to
    // the news screen. Practice and qualifying lead home.
    const bool race = track.racestatus == kRaceOnGrid || track.racestatus == kRaceRunning;
    RaceOutcome outcome;
    if (TCar::list && race) outcome = RaceResults(track);
    if (TCar::list && track.racestatus == kRaceQualifying) QualifyingResults(track);
    if (race) SelectNewsRow(outcome.playerPosition - 1);
    career::TTeam::UpdateDbAll();
    career::TDriver::UpdateDbAll();
    TCar::ClearAll();
    CallHook(Hooks().save_game_data);
    if (race) {
        CallHook(Hooks().show_news_screen, outcome.winner, circuit, outcome.playerPosition);
    } else {
        CallHook(Hooks().show_home_screen);
    }
}

}  // namespace

// Gives an empty string when the car has no driver or the team id finds no team.
std::string TeamNameOf(const TCar& car) {
    if (!car.mydriver) return "";
    const std::shared_ptr<career::TTeam> team = career::TTeam::GetById(car.mydriver->team);
    return team ? team->name : "";
}

int TTrack::GetPositionPoints(int position) {
    constexpr int kPoints[] = {10, 8, 6, 5, 4, 3, 2, 1};
    // Fourth place gives 5 points; ninth or lower, or a position below 1, gives 0.
    return position >= 1 && position <= 8 ? kPoints[position - 1] : 0;
}

// Ends the session in one of three ways: the test track goes home, a quick race closes the
// database and returns to the title, and a career session is scored and saved. All three finish in
// EndSession, which leaves the track without a session.
int TTrack::Quit() {
    // The editor works on the world database, which the game only reads.
    const bool editor = mode == kModeEditing || mode == kModeEditorMenu || editing != 0;
    // Runs before the branches below because it looks up the player's car, which each of them
    // clears.
    if (!editor && id < kTestTrack) UpdateDb();
    if (TWeather* weather = Race().Weather.get()) weather->StopWeather();
    if (id == kTestTrack) {
        TCar::ClearAll();
        CallHook(Hooks().show_home_screen);
    } else if (core::Career().QuickRace != 0) {
        TCar::ClearAll();
        core::App().Database.Close();
        CallHook(Hooks().show_title_screen);
    } else {
        CareerSessionEnd(*this);
    }
    EndSession(*this);
    return 0;
}

// The track's record is written on each call. The player's own record is written only when the
// current player is kPlayerDriverId and has a lap time that beats it.
int TTrack::UpdateDb() {
    support::LogMessage("Track.UpdateDb: " + std::to_string(id));
    if (id < 1) return 0;
    support::UpdateInt("track", "laprecord", laprecord, id);
    support::UpdateInt("track", "lapholder", lapholder, id);
    if (core::Career().PlayerId != career::kPlayerDriverId) return 0;
    const TCar::Ref player = TCar::SelectByDriverId(core::Career().PlayerId);
    if (!player || player->bestlaptime <= 0) return 0;
    // A stored 0 means no record yet, so a first lap of 41200 is kept; a later 41500 is not, while
    // 41000 replaces it.
    if (player->bestlaptime < playerlaprecord || playerlaprecord == 0) {
        playerlaprecord = player->bestlaptime;
        support::UpdateInt("track", "playerlaprecord", playerlaprecord, id);
    }
    return 0;
}

}  // namespace race
