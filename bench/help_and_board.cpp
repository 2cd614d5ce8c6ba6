// The help panel's costs (reading and wrapping the longest page when it
// opens, drawing a page each frame) and putting a full online board of
// 1,000 records into its table, beside one menu frame of the same
// interface as the baseline. Draws with the software renderer in memory;
// no display needed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "core/menu_loop.hpp"
#include "core/user_interface.hpp"
#include "frontend/help_page.hpp"
#include "frontend/interface_wiring.hpp"
#include "frontend/leaderboard_reply.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "support/locale_text.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/table.hpp"

namespace {

void OpenInterface() {
    static bool open = false;
    if (open) return;
    open = true;
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    platform::RegisterEmbeddedFiles();
    // The program folder beside the build's bench folder.
    const auto data = std::filesystem::path(platform::ExecutablePath()).parent_path().parent_path() / "data";
    platform::ChangeFolder(data.string());
    platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
    platform::OpenOffscreen(800, 600);
    core::AppState& app = core::App();
    app.screenw = 800;
    app.screenh = 600;
    app.language = "en";
    support::LoadLocaleFile("Languages/KVTA.blf");
    support::SetLocaleLanguage("en");
    core::RegisterInterfaceGadgetTypes();
    core::BuildGameInterface();
    core::BindGadgets();
    frontend::WireInterface();
    toolkit::zim_SetScreen("screen_home", 0);
}

void MenuFrame(benchmark::State& state) {
    OpenInterface();
    for (auto _ : state) core::RenderFrame();
}

void LoadLongestHelpPage(benchmark::State& state) {
    OpenInterface();
    for (auto _ : state) benchmark::DoNotOptimize(frontend::THelpPage::LoadHelp());
}

void DrawHelpPage(benchmark::State& state) {
    OpenInterface();
    frontend::THelpPage::LoadHelp();
    for (auto _ : state) {
        frontend::THelpPage::DrawHelp();
        platform::Cls();
    }
}

void BoardOfAThousandIntoTable(benchmark::State& state) {
    OpenInterface();
    std::string reply;
    for (int i = 0; i < 1000; ++i)
        reply += "Driver " + std::to_string(i) + ",Italy," + std::to_string(80000 + i) + ",";
    toolkit::zim_TTable& table = *core::Gadgets().pan_leaderboard_tbl_leaderboard;
    for (auto _ : state) {
        table.ClearItems();
        const frontend::LeaderboardBoard board = frontend::ParseLeaderboard(reply, "Driver 500", 80500);
        for (const auto& row : board.rows) table.AddItem({row.begin(), row.end()}, 0, {}, {});
        table.SelectItem(board.player_rank - 1);
        table.ShowItem(board.player_rank - 1);
    }
}

BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLongestHelpPage)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawHelpPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BoardOfAThousandIntoTable)->Unit(benchmark::kMillisecond);

}  // namespace
