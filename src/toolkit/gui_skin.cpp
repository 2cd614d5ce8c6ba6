// The skin folder and the cursor pictures.
#include "toolkit/gui.hpp"
#include "toolkit/gui_state.hpp"
#include "toolkit/skin_kinds.hpp"

namespace toolkit {

// The folder is stored first because LoadCursors builds its paths from it.
void zim_GUI::LoadSkin(std::string_view folder) {
    TheGUI().skin_folder = std::string(folder);
    RefreshAllSkins();
    LoadCursors();
}

void zim_GUI::LoadCursors() {
    // The order is the cursor kind, which DrawCursor uses as the index. Each path starts with a
    // slash, so the folder "skin" gives "skin/graphics/cursors/normal.png".
    static const char* const kCursorFiles[4] = {
        "/graphics/cursors/normal.png", "/graphics/cursors/mouseover.png", "/graphics/cursors/mousedown.png",
        "/graphics/cursors/caret.png"};
    GUIState& state = TheGUI();
    for (int kind = 0; kind < 4; ++kind)
        state.cursor_images[kind] = platform::LoadImage(state.skin_folder + kCursorFiles[kind]);
}

}  // namespace toolkit
