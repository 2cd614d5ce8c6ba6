// The start-up from nothing to the first title-screen frame, the launcher
// confirmed by an Enter key queued in advance, and the memory the program
// holds on the title screen: the heap in use and the resident set. Needs a
// display (run under Xvfb with DISPLAY set) and the build's program folder,
// found from any working folder; stops with a message without either. Runs
// once: the interface lives as long as the program.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/menu_loop.hpp"
#include "core/run_game.hpp"
#include "frontend/interface_wiring.hpp"
#include "frontend/title_screen.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"

#include "bench_support.hpp"

namespace {

// The process's resident set (VmRSS), in MiB.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

void QueueEnter() {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = SDL_SCANCODE_RETURN;
    event.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
}

void StartToTitleScreen(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) bench::Fail("needs a display: run it under Xvfb with DISPLAY set");
    // The start-up finds its program folder from the working folder.
    bench::EnterProgramFolder({"Settings/Engine.ini", "Database/KVTA.db"});
    const std::string home = std::filesystem::temp_directory_path() / "korvanta-bench-home";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
    for (auto _ : state) {
        const int start = platform::Millisecs();
        frontend::WireStartup();
        QueueEnter();
        core::StartUp();
        frontend::SetUpScreen_Start();
        core::RenderFrame();
        state.SetIterationTime(double(platform::Millisecs() - start) / 1000.0);
    }
    state.counters["title_screen_heap_MiB"] = double(platform::MemoryInUse()) / (1024.0 * 1024.0);
    state.counters["title_screen_resident_MiB"] = ResidentMiB();
    std::filesystem::remove_all(home);
}

BENCHMARK(StartToTitleScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
