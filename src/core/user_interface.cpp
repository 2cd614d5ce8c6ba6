/*
 * Loads skin, fonts and interface descriptions into the toolkit, and rebuilds them for the game
 * window.
 */
#include "core/user_interface.hpp"

#include "core/app_state.hpp"
#include "toolkit/gadget_types.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/xml_loader.hpp"

namespace core {

void RegisterInterfaceGadgetTypes() {
    static bool registered = false;
    if (registered) return;
    // Kept for the life of the process; clearing the interface does not reset it.
    registered = true;
    toolkit::zim_RegisterGadgetTypes();
}

void LoadInterface(const std::string& font_file) {
    toolkit::zim_LoadSkin("Skin");
    toolkit::zim_AddFont("Default", font_file, 11);
    toolkit::zim_AddFont("Small", font_file, 9);
    toolkit::zim_AddFont("Medium", font_file, 16);
    toolkit::zim_AddFont("Large", font_file, 24);
    toolkit::zim_LoadGUI();
}

void BuildGameInterface() {
    const AppState& app = App();
    // Clearing comes first, as it would otherwise remove what LoadInterface adds. Colours and
    // screen size are read from App(), so they must be set beforehand.
    toolkit::zim_ClearGUI();
    LoadInterface("erasdemi.ttf");
    toolkit::zim_SetGUIColours(app.colpanel, app.colbutton, app.coltext, app.panalpha, app.col4);
    toolkit::zim_SetResolution(app.screenw, app.screenh);
}

}  // namespace core
