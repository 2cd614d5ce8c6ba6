// One simulation step of twenty computer cars (TCar::UpdateAll) on the
// longest built-in circuit, racing from the grid. The field is started again
// (untimed) whenever the race has come to rest. Needs the build's program
// folder beside the bench folder (build/data, with the world database); run
// it from the bench folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "career/driver.hpp"
#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/tuning.hpp"
#include "platform/clock.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "platform/stream.hpp"
#include "race/car.hpp"
#include "race/geometry.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "support/database_copy.hpp"
#include "support/row_helpers.hpp"

namespace {

constexpr int kStepMs = 20;

float RacingLineLength(const race::TTrack& track) {
    float length = 0;
    const auto& line = track.l_waypoints;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto& a = line[i];
        const auto& b = line[(i + 1) % line.size()];
        length += race::GetDistance(float(a.x), float(a.y), float(b.x), float(b.y));
    }
    return length;
}

class Session {
  public:
    bool Open() {
        // Beside the bench folder; under valgrind the executable is valgrind's,
        // so the working folder (the bench folder) serves too.
        const std::filesystem::path data =
            std::filesystem::path(platform::ExecutablePath()).parent_path().parent_path() / "data";
        if (!platform::ChangeFolder(data.string() + "/Database/..") && !platform::ChangeFolder("../data"))
            return false;
        platform::RegisterEmbeddedFiles();
        db_ = support::CopyDatabase("Database/KVTA.db", ":memory:");
        if (!db_) return false;
        support::SetSharedDatabase(*db_);
        core::App().updatespersecond = 50;
        core::ReadRaceTuning("Settings/Engine.ini");
        core::ApplyBuiltInTuning();
        core::Options().difficulty = 2;
        career::TTeam::SelectAll();
        career::TDriver::SelectAll();
        race::Race().CurrentTrack = race::TTrack::Create();
        circuit_ = LongestCircuit();
        return circuit_ != 0;
    }

    // Twenty cars on the grid, lights out.
    void Start() {
        platform::SeedRnd(1);
        platform::UseManualClock(0);
        core::App().GameTime = 0;
        race::TCar::ClearAll();
        for (const int seat : {1, 2})
            for (const auto& team : *career::TTeam::list) {
                const auto driver = career::TDriver::GetDriverById(seat == 1 ? team->driver1 : team->driver2);
                if (driver) race::TCar::Create(0, driver, "");
            }
        race::TTrack& track = *race::Race().CurrentTrack;
        track.LoadTrack("", circuit_);
        race::PrepareCarsForSession();
        track.mode = race::kModeDriving;
        track.racestatus = race::kRaceRunning;
        track.totallaps = 5;
        track.racestarttime = 0;
    }

    bool Step() {
        core::App().GameTime += kStepMs;
        platform::AdvanceManualClock(kStepMs);
        race::TCar::UpdateAll();
        return race::TCar::ParadeLapComplete() == 0;
    }

    int circuit() const { return circuit_; }

  private:
    int LongestCircuit() {
        int longest = 0;
        float best = 0;
        race::TTrack& track = *race::Race().CurrentTrack;
        for (int id = 1; id <= 17; ++id) {
            if (!platform::InputStream::Open("incbin::Inc/Track_" + std::to_string(id) + ".trk")) continue;
            if (!track.LoadTrack("", id)) continue;
            const float length = RacingLineLength(track);
            if (length > best) {
                best = length;
                longest = id;
            }
        }
        return longest;
    }

    std::unique_ptr<support::TSQLiter> db_;
    int circuit_ = 0;
};

void BM_UpdateAllTwentyCars(benchmark::State& state) {
    Session session;
    if (!session.Open()) {
        state.SkipWithError("no program folder, world database or circuit");
        return;
    }
    session.Start();
    for (auto _ : state) {
        if (!session.Step()) {
            state.PauseTiming();
            session.Start();
            state.ResumeTiming();
        }
    }
    state.SetLabel("circuit " + std::to_string(session.circuit()));
}
BENCHMARK(BM_UpdateAllTwentyCars);

}  // namespace
