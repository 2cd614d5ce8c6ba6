// libFuzzer target of the skin's XML loader: the input is one panel file
// in a copy of the real skin (its fonts and pictures), loaded as the panel
// walk loads each, shown on a screen of its own and driven for a few frames
// with clicks. Whatever the bytes, nothing may crash or overflow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_support.hpp"
#include "platform/draw.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/synthetic_events.hpp"
#include "support/locale_text.hpp"
#include "support/log.hpp"
#include "toolkit/gadget_types.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/xml_loader.hpp"

namespace {

toolkit::zim_TScreen* g_screen = nullptr;
toolkit::zim_GUI::Mark g_mark;
std::string g_root;

void RemoveSkinCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(g_root, ignored);
}

// A program folder of its own: the real skin's folders linked in, with an
// empty Panels/ and Screens/ so the fuzzed panel is the only one.
std::string MakeSkinCopy() {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("korvanta-fuzz-skin-" + std::to_string(::getpid()));
    fs::create_directories(root / "Skin/Panels/Fuzz");
    fs::create_directories(root / "Skin/Screens");
    for (const char* folder : {"Fonts", "Graphics", "Sounds"}) {
        std::error_code ignored;
        fs::create_directory_symlink(fuzz::kProgramFolder + "/Skin/" + folder, root / "Skin" / folder,
                                     ignored);
    }
    return root.string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    platform::RegisterEmbeddedFiles();
    support::SetLogFilePath("/dev/null");
    platform::ChangeFolder(fuzz::kProgramFolder);
    support::LoadLocaleFile("Languages/KVTA.blf");
    const std::string root = MakeSkinCopy();
    g_root = root;
    std::atexit(RemoveSkinCopy);
    platform::ChangeFolder(root);
    platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
    platform::OpenOffscreen(800, 600);
    toolkit::zim_RegisterGadgetTypes();
    toolkit::zim_LoadSkin("Skin");
    toolkit::zim_AddFont("Default", "erasdemi.ttf", 11);
    toolkit::zim_AddFont("Small", "erasdemi.ttf", 9);
    toolkit::zim_LoadGUI();
    g_screen = toolkit::zim_CreateScreen("screen_fuzz", "");
    toolkit::zim_SetScreen("screen_fuzz", 0);
    // Pictures a panel names are found relative to its own folder.
    platform::ChangeFolder(root + "/Skin/Panels/Fuzz");
    g_mark = toolkit::zim_GUI::Remember();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::RegisterEmbeddedFile("fuzz/pan_fuzz.xml", data, size);
    toolkit::zim_LoadPanelFile("incbin::fuzz/pan_fuzz.xml");
    toolkit::zim_Link::CreateAll();
    g_screen->gPanels.clear();
    const auto& panels = toolkit::zim_GUI::Panels();
    for (std::size_t i = g_mark.panels; i < panels.size(); ++i) g_screen->AddPanel(panels[i]);
    // Clicks where the bytes say, the last on the first panel's corner.
    int x = size > 0 ? data[0] * 800 / 256 : 400, y = size > 1 ? data[1] * 600 / 256 : 300;
    for (int frame = 0; frame < 4; ++frame) {
        platform::PushMouseButton(x, y, frame % 2 == 0);
        platform::PollSystem();
        platform::Cls();
        toolkit::zim_RefreshGUI();
        platform::Flip(false);
        if (panels.size() > g_mark.panels) {
            x = int(panels[g_mark.panels]->gX) + 5;
            y = int(panels[g_mark.panels]->gY) + 5;
        }
    }
    g_screen->gPanels.clear();
    toolkit::zim_GUI::TrimTo(g_mark);
    platform::FlushMouse();
    return 0;
}
