// Creating a career from the new-player screen up to its home screen, and
// setting up the home screen once (the lists read again with their team
// pictures), against copying the world database, the one step every new
// career takes. Draws with the software renderer into memory; run from the
// build folder (its data/ holds the world database).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "career/career_database.hpp"
#include "career/new_player.hpp"
#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "core/key_names.hpp"
#include "core/resources.hpp"
#include "core/user_folders.hpp"
#include "core/user_interface.hpp"
#include "frontend/home_screen.hpp"
#include "frontend/interface_wiring.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "support/locale_text.hpp"
#include "support/row_helpers.hpp"

namespace {

const std::string& UserFolder() {
    static const std::string folder = [] {
        const std::string path = std::filesystem::temp_directory_path() / "korvanta-bench-career/";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// The game's interface offscreen, as the menus have it.
void OpenInterface() {
    static bool open = false;
    if (open) return;
    open = true;
    platform::RegisterEmbeddedFiles();
    platform::ChangeFolder(std::string(KORVANTA_BINARY_DIR) + "/data");
    platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
    platform::OpenOffscreen(800, 600);
    core::AppState& app = core::App();
    app.screenw = 800;
    app.screenh = 600;
    support::LoadLocaleFile("Languages/KVTA.blf");
    support::SetLocaleLanguage("en");
    core::RegisterInterfaceGadgetTypes();
    core::BuildGameInterface();
    core::BindGadgets();
    core::FillKeyNames();
    core::LoadRelationshipPictures();
    frontend::WireStartup();
    frontend::WireInterface();
    app.saveloc = UserFolder();
    core::CreateUserFolders(app.saveloc);
}

void CopyWorldDatabase(benchmark::State& state) {
    OpenInterface();
    const std::string copy = UserFolder() + "Save/Copy.db";
    for (auto _ : state) platform::CopyFile(career::kWorldDatabasePath, copy);
}

void CreateCareerToHomeScreen(benchmark::State& state) {
    OpenInterface();
    core::GadgetHandles& g = core::Gadgets();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        support::SharedDatabase().Close();
        career::SetUpScreen_NewPlayer();
        g.pan_newplayer_txt_name->SetText("Bench");
        g.pan_newplayer_txt_savename->SetText("Bench" + std::to_string(++n));
        state.ResumeTiming();
        career::CreateNewPlayer();
    }
    support::SharedDatabase().Close();
}

void SetUpHomeScreen(benchmark::State& state) {
    OpenInterface();
    core::GadgetHandles& g = core::Gadgets();
    support::SharedDatabase().Close();
    career::SetUpScreen_NewPlayer();
    g.pan_newplayer_txt_savename->SetText("BenchHome");
    career::CreateNewPlayer();
    for (auto _ : state) frontend::SetUpScreen_Home();
    support::SharedDatabase().Close();
}

BENCHMARK(CopyWorldDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateCareerToHomeScreen)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(SetUpHomeScreen)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
