// The rain and the replay recording. Rain: one frame of Weather.Update and
// Weather.Draw with the shipped 1,500 drops and with 10,000, drawn on the
// OpenGL window at 800x600 with vsync off, against the same frame without
// rain. Recording: the bytes a frame costs after 100,000 steps of twenty
// cars, and one jump to the next lap on that recording. Needs the build's
// program folder beside the bench folder (build/data) and, for the rain, a
// display (run under Xvfb with DISPLAY set).
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "career/driver.hpp"
#include "core/app_state.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "race/car.hpp"
#include "race/race_state.hpp"
#include "race/weather.hpp"

namespace {

constexpr int kCars = 20;
constexpr int kSteps = 100000;
constexpr int kFramesPerLap = 5000;  // a 100 s lap

bool OpenProgramFolder() {
    const std::filesystem::path data =
        std::filesystem::path(platform::ExecutablePath()).parent_path().parent_path() / "data";
    return platform::ChangeFolder(data.string()) || platform::ChangeFolder("../data");
}

bool OpenRaceWindow(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display");
        return false;
    }
    if (!OpenProgramFolder()) {
        state.SkipWithError("no program folder");
        return false;
    }
    platform::SetGraphicsDriver(platform::GraphicsBackend::OpenGL);
    if (!platform::GraphicsOpen() && !platform::OpenWindow(800, 600)) {
        state.SkipWithError("no OpenGL window");
        return false;
    }
    core::AppState& app = core::App();
    app.screenw = 800;
    app.screenh = 600;
    app.updatespersecond = 50;
    app.gamespeed = 65;
    return true;
}

// drops 0: the frame without rain.
void BM_RainFrame(benchmark::State& state) {
    if (!OpenRaceWindow(state)) return;
    core::App().raindrops = static_cast<int>(state.range(0));
    std::unique_ptr<race::TWeather> weather = race::TWeather::Create();
    weather->SetUpWeather(0);
    weather->cloud = state.range(0) > 0 ? 100 : 0;
    weather->alphaRain = state.range(0) > 0 ? 0.5f : 0.0f;
    for (auto _ : state) {
        core::App().GameTime += 20;
        platform::Cls();
        weather->Update();
        weather->Draw();
        platform::Flip(false);
    }
    state.SetLabel(std::to_string(state.range(0)) + " drops");
}
BENCHMARK(BM_RainFrame)->Arg(0)->Arg(1500)->Arg(10000)->Unit(benchmark::kMillisecond);

// The weather's step alone, without drawing.
void BM_RainUpdate(benchmark::State& state) {
    core::App().screenw = 800;
    core::App().screenh = 600;
    core::App().raindrops = static_cast<int>(state.range(0));
    race::TWeather weather;
    weather.starfield = race::TStarfield::Create();
    weather.cloud = 100;
    for (auto _ : state) {
        core::App().GameTime += 20;
        weather.Update();
    }
}
BENCHMARK(BM_RainUpdate)->Arg(1500)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Twenty cars, each holding the given number of recorded steps, laps of
// 5,000 frames; driver ids 1..20.
void RecordField(int steps) {
    race::TCar::ClearAll();
    race::TCar::list.emplace();
    for (int id = 1; id <= kCars; ++id) {
        auto car = std::make_shared<race::TCar>();
        car->mydriver = std::make_shared<career::TDriver>();
        car->mydriver->id = id;
        car->position = id;
        race::TCar::list->push_back(car);
    }
    for (int step = 0; step < steps; ++step) {
        for (const race::TCar::Ref& car : *race::TCar::list) {
            car->lapscomplete = step / kFramesPerLap;
            car->x += 1;
            car->UpdateReplayData();
        }
    }
}

void BM_RecordingBytesPerFrame(benchmark::State& state) {
    for (auto _ : state) {
        race::TCar::ClearAll();
        const std::size_t before = mallinfo2().uordblks;
        RecordField(kSteps);
        const std::size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_frame"] = double(after - before) / (double(kCars) * kSteps);
        race::TCar::ClearAll();
    }
}
BENCHMARK(BM_RecordingBytesPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReplayNextLap(benchmark::State& state) {
    RecordField(kSteps);
    race::Race().ReplayDriverId = 1;
    for (auto _ : state) {
        race::TCar::ReplayFirstFrameAll();
        race::TCar::ReplayNextLapAll();
    }
    state.SetLabel("20 cars, a lap of 5,000 frames walked");
    race::TCar::ClearAll();
}
BENCHMARK(BM_ReplayNextLap)->Unit(benchmark::kMicrosecond);

}  // namespace
