// The start-up from nothing to the first title-screen frame, the launcher
// confirmed by an Enter key queued in advance, and the memory the program
// holds on the title screen. Needs a display (run under Xvfb with DISPLAY
// set) and runs once: the interface lives as long as the program.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/menu_loop.hpp"
#include "core/run_game.hpp"
#include "frontend/interface_wiring.hpp"
#include "frontend/title_screen.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"

namespace {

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
    state.counters["title_screen_memory_MB"] = double(platform::MemoryInUse()) / (1024.0 * 1024.0);
    std::filesystem::remove_all(home);
}

BENCHMARK(StartToTitleScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
