// One simulation step of twenty computer cars (TCar::UpdateAll) on the
// longest built-in circuit, racing from the grid. The field is started again
// (untimed) whenever the race has come to rest. Needs the build's program
// folder (build/data, with the world database), found from any working
// folder; stops with a message when it or a circuit is missing.
//
// BM_UpdateAllTwentyCars runs for a time; BM_TwoThousandSteps runs exactly
// 2,000 steps from the grid, for instruction counts that compare: under
// valgrind --tool=callgrind --toggle-collect='race::TCar::UpdateAll()' with
// --benchmark_filter=TwoThousand, instructions a step = the total / 2,000.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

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

#include "bench_support.hpp"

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

constexpr int kCareerCircuits = 17;
constexpr int kCars = 20;

class Session {
  public:
    // Stops the program with a message when anything the step needs is missing.
    void Open() {
        bench::EnterProgramFolder({"Database/KVTA.db", "Settings/Engine.ini"});
        platform::RegisterEmbeddedFiles();
        db_ = support::CopyDatabase("Database/KVTA.db", ":memory:");
        if (!db_) bench::Fail("the world database Database/KVTA.db cannot be read");
        support::SetSharedDatabase(*db_);
        core::App().updatespersecond = 50;
        core::ReadRaceTuning("Settings/Engine.ini");
        core::ApplyBuiltInTuning();
        core::Options().difficulty = 2;
        career::TTeam::SelectAll();
        career::TDriver::SelectAll();
        if (!career::TTeam::list || career::TTeam::list->size() * 2 != kCars)
            bench::Fail("the world database holds no ten teams");
        race::Race().CurrentTrack = race::TTrack::Create();
        circuit_ = LongestCircuit();
        // Terrain maps decode on their first read, once a run: not a step's cost.
        race::TTileSet& tiles = race::Race().CurrentTrack->tileset;
        for (auto* set : {&tiles.basetile_array, &tiles.tracktile_array})
            for (const race::TTile& tile : *set)
                if (tile.imgpat) tile.imgpat->ReadPixel(0, 0);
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
        if (!race::TCar::list || race::TCar::list->size() != kCars)
            bench::Fail("the world's drivers do not fill twenty cars");
        race::TTrack& track = *race::Race().CurrentTrack;
        if (!track.LoadTrack("", circuit_))
            bench::Fail("circuit " + std::to_string(circuit_) + " does not load");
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
        for (int id = 1; id <= kCareerCircuits; ++id) {
            const std::string name = "incbin::Inc/Track_" + std::to_string(id) + ".trk";
            if (!platform::InputStream::Open(name) || !track.LoadTrack("", id))
                bench::Fail("the built-in circuit " + name + " is missing or damaged");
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
    session.Open();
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

// The same steps every run, from the grid: for instruction counts.
void BM_TwoThousandSteps(benchmark::State& state) {
    Session session;
    session.Open();
    for (auto _ : state) {
        state.PauseTiming();
        session.Start();
        state.ResumeTiming();
        for (int step = 0; step < 2000; ++step)
            if (!session.Step()) bench::Fail("the race came to rest within 2,000 steps");
    }
    state.SetLabel("circuit " + std::to_string(session.circuit()));
}
BENCHMARK(BM_TwoThousandSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
