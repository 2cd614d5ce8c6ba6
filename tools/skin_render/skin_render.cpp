// skin_render: draws every screen of the interface skin, and what the game
// opens over them, with the game's own toolkit and start-up steps into PNG
// pictures, without a display, for review.
//
// Usage: skin_render OUTPUT_FOLDER [--data PROGRAM_FOLDER] [--language CODE] [SHOT ...]
//   OUTPUT_FOLDER   where the pictures go (created when missing)
//   --data          the program folder (default: the repository's data/)
//   --language      the interface language (default: en)
//   SHOT            only the pictures whose names start with one of these
// The exit status is 1 when a screen, panel or gadget a picture needs is
// missing, when a screen of the skin has no picture, or when a picture
// cannot be written.
#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "capture.hpp"
#include "core/app_state.hpp"
#include "core/gadget_handles.hpp"
#include "core/key_value_file.hpp"
#include "core/menu_loop.hpp"
#include "core/resource_loaders.hpp"
#include "core/resources.hpp"
#include "core/user_interface.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "sample_content.hpp"
#include "shots.hpp"
#include "support/locale_text.hpp"
#include "toolkit/combo_box.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/gui_functions.hpp"

namespace {

struct Arguments {
    std::string output;
    std::string data = KORVANTA_SOURCE_DIR "/data";
    std::string language = "en";
    std::vector<std::string> only;
};

bool ParseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--data" || arg == "--language") && i + 1 < argc) {
            (arg == "--data" ? args.data : args.language) = argv[++i];
        } else if (arg.starts_with("--")) {
            return false;
        } else if (args.output.empty()) {
            args.output = arg;
        } else {
            args.only.push_back(arg);
        }
    }
    return !args.output.empty();
}

std::string Absolute(const std::string& path) {
    if (path.starts_with("/")) return path;
    std::string here = platform::CurrentFolder();
    if (!here.ends_with("/")) here += "/";
    return here + path;
}

bool Wanted(const Arguments& args, const skin_render::Shot& shot) {
    if (args.only.empty()) return true;
    return std::any_of(args.only.begin(), args.only.end(),
                       [&shot](const std::string& prefix) { return shot.file.starts_with(prefix); });
}

bool TakeShots(const Arguments& args, const std::vector<skin_render::Shot>& shots,
               const std::function<void()>& draw_frame) {
    bool ok = true;
    for (const skin_render::Shot& shot : shots) {
        if (!Wanted(args, shot)) continue;
        ok = skin_render::TakeShot(shot, args.output, draw_frame) && ok;
        std::cout << args.output << "/" << shot.file << ".png\n";
    }
    return ok;
}

// The launcher's window: its fonts, no colour pass, and the logo and the
// language's flag drawn over the interface as the launcher's frame does.
bool RenderLauncher(const Arguments& args) {
    platform::OpenOffscreen(600, 400);
    core::RegisterInterfaceGadgetTypes();
    core::LoadInterface("trebucbd.ttf");
    toolkit::zim_SetScreen("screen_settings", 1);
    skin_render::FillLauncherSamples();
    const platform::ImageRef logo = core::LoadImageFile("Skin/Graphics/Buttons/LogoKVTA_Small.png");
    const platform::ImageRef flag =
        core::LoadImageFile("Media/Nations/NationIm_" + support::GetLocaleText("NationId") + ".png");
    auto* language =
        dynamic_cast<toolkit::zim_TComboBox*>(toolkit::zim_GetGadget("pan_settings/cmb_language"));
    skin_render::MoveMouseAway();
    return TakeShots(args, skin_render::LauncherShots(), [&] {
        platform::Cls();
        platform::SetColor(255, 255, 255);
        platform::SetBlend(platform::ALPHABLEND);
        toolkit::zim_RefreshGUI();
        if (logo) platform::DrawImage(logo, float(300 - platform::ImageWidth(logo) / 2), 20);
        if (flag && language) platform::DrawImage(flag, language->gX + language->gW + 20, language->gY - 12);
    });
}

// The game window as the start-up builds it: the skin again with the game's
// fonts, the Engine.ini colours, the layout centred, the pictures the menu
// frame draws and every gadget handle with the image buttons and canvases.
bool RenderGame(const Arguments& args) {
    platform::OpenOffscreen(800, 600);
    core::AppState& app = core::App();
    app.screenw = 800;
    app.screenh = 600;
    const char* engine = "Settings/Engine.ini";
    app.colpanel = core::LoadStringVariable(engine, "colpanel");
    app.colbutton = core::LoadStringVariable(engine, "colbutton");
    app.coltext = core::LoadStringVariable(engine, "coltext");
    app.col4 = core::LoadStringVariable(engine, "col4");
    app.panalpha = core::LoadFloatVariable(engine, "panalpha", 0, 1);
    core::BuildGameInterface();
    core::LoadPictures();
    core::LoadRelationshipPictures();
    core::BindGadgets();
    skin_render::FillGameSamples();
    skin_render::MoveMouseAway();
    return TakeShots(args, skin_render::GameShots(), [] { core::RenderFrame(); });
}

// Every screen description must have at least one picture, so a new
// screen cannot go unreviewed.
bool EveryScreenShown() {
    std::set<std::string> shown;
    for (const auto& list : {skin_render::LauncherShots(), skin_render::GameShots()})
        for (const skin_render::Shot& shot : list) shown.insert(shot.screen);
    bool ok = true;
    for (const std::string& file : platform::ListFolder("Skin/Screens")) {
        if (!file.ends_with(".xml")) continue;
        const std::string screen = file.substr(0, file.size() - 4);
        if (shown.count(screen)) continue;
        std::cerr << "no picture of " << screen << "\n";
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        std::cerr
            << "usage: skin_render OUTPUT_FOLDER [--data PROGRAM_FOLDER] [--language CODE] [SHOT ...]\n";
        return 2;
    }
    args.output = Absolute(args.output);
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    platform::RegisterEmbeddedFiles();
    platform::CreateFolder(args.output);
    if (!platform::ChangeFolder(args.data)) {
        std::cerr << "no program folder " << args.data << "\n";
        return 2;
    }
    support::LoadLocaleFile("Languages/KVTA.blf");
    support::SetLocaleLanguage(args.language);
    platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
    bool ok = RenderLauncher(args);
    ok = RenderGame(args) && ok;
    if (args.only.empty()) ok = EveryScreenShown() && ok;
    return ok ? 0 : 1;
}
