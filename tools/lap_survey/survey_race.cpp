#include "survey_race.hpp"

#include <algorithm>
#include <filesystem>

#include "career/driver.hpp"
#include "career/sort_list.hpp"
#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/tuning.hpp"
#include "platform/clock.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "race/car.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "racing_line.hpp"
#include "support/database_copy.hpp"
#include "support/row_helpers.hpp"

namespace lap_survey {

namespace {

constexpr int kSeed = 20261221;
constexpr int kStepMs = 20;
constexpr int kNormalDifficulty = 2;
// Far more game time than a few laps of any circuit need: a field that has
// not finished by then is stuck, and the survey says so.
constexpr int kMaxGameMs = 30 * 60 * 1000;

void UseShippedTuning() {
    core::App().updatespersecond = 1000 / kStepMs;
    core::ReadRaceTuning("Settings/Engine.ini");
    core::ApplyBuiltInTuning();
    core::Options() = core::OptionsState{};
    core::Options().difficulty = kNormalDifficulty;
    core::Career() = core::CareerState{};
}

// A random grid, as a quick race draws it: every seated driver, read afresh
// with a new random tag, ordered by that tag. A grid in the teams' order
// would hand almost every record to the pole sitter of the strongest team.
void PutFieldOnGrid() {
    race::TCar::ClearAll();
    career::TDriver::SelectAll();
    career::TDriver::sortmode = career::kDriverSortRandom;
    career::SortList(career::TDriver::list);
    for (const auto& driver : *career::TDriver::list)
        if (driver->team > 0) race::TCar::Create(0, driver, "");
}

// Records are set in the dry: whatever the circuit's climate dealt, the
// survey races on a dry track with dry tyres.
void StartRace(race::TTrack& track, int laps) {
    *race::Race().Weather = race::TWeather{};
    race::TCar::SetTyresAll();
    race::PrepareCarsForSession();
    track.laprecord = 0;
    track.lapholder = 0;
    track.mode = race::kModeDriving;
    track.racestatus = race::kRaceRunning;
    track.totallaps = laps;
    track.racestarttime = core::App().GameTime;
}

bool EveryRaceIsOver() {
    return std::all_of(race::TCar::list->begin(), race::TCar::list->end(),
                       [](const race::TCar::Ref& car) { return car->RaceIsOver() != 0; });
}

void RunRace() {
    for (int elapsed = 0; elapsed < kMaxGameMs && !EveryRaceIsOver(); elapsed += kStepMs) {
        core::App().GameTime += kStepMs;
        platform::AdvanceManualClock(kStepMs);
        race::TCar::UpdateAll();
    }
}

void TakeLaps(CircuitSurvey& survey, int laps) {
    std::vector<int> times;
    for (const race::TCar::Ref& car : *race::TCar::list) {
        for (const std::string& time : car->mydriver->l_laptimes) times.push_back(std::stoi(time));
        if (car->lapscomplete >= laps) survey.finishers += 1;
        survey.cars += 1;
    }
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    survey.medianLap = times[times.size() / 2];
    survey.slowestLap = times.back();
}

}  // namespace

std::unique_ptr<SurveyWorld> SurveyWorld::Open(const std::string& programFolder, std::string& problem) {
    const std::string database = programFolder + "/Database/KVTA.db";
    if (!std::filesystem::exists(database)) {
        problem = database + " does not exist; build the world database first";
        return nullptr;
    }
    platform::RegisterEmbeddedFiles();
    platform::ChangeFolder(programFolder);
    UseShippedTuning();
    auto world = std::make_unique<SurveyWorld>();
    // A copy, so the races' records never reach the shipped file.
    world->db_ = support::CopyDatabase("Database/KVTA.db", ":memory:");
    if (!world->db_) {
        problem = database + " cannot be read";
        return nullptr;
    }
    support::SetSharedDatabase(*world->db_);
    career::TTeam::SelectAll();
    race::Race().CurrentTrack = race::TTrack::Create();
    return world;
}

std::optional<CircuitSurvey> SurveyWorld::Survey(int circuitId, int laps) {
    // One fixed seed, moved by the circuit so that every circuit gets its own grid.
    platform::SeedRnd(kSeed + circuitId);
    platform::UseManualClock(0);
    core::App().GameTime = 0;
    PutFieldOnGrid();
    race::TTrack& track = *race::Race().CurrentTrack;
    if (!track.LoadTrack("", circuitId)) return std::nullopt;
    StartRace(track, laps);
    RunRace();

    CircuitSurvey survey;
    survey.id = circuitId;
    survey.linePixels = RacingLinePixels(track.l_waypoints);
    survey.laprecord = track.laprecord;
    survey.lapholder = track.lapholder;
    TakeLaps(survey, laps);
    race::TCar::ClearAll();
    return survey;
}

}  // namespace lap_survey
