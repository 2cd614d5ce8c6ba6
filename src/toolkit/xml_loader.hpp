#pragma once
// Loads the interface descriptions of the skin folder (the one last given
// to zim_LoadSkin): the fonts file, every panel file under "Panels", every
// screen file under "Screens", then the buttons' links to screens. The walk
// of a folder reads each folder once, however links lead back into it. Register
// the element names (zim_RegisterGadgetTypes) once before the first load.
#include <string>
#include <string_view>

namespace toolkit {

class zim_TGadget;

// A button's link to a screen, resolved once every screen is loaded.
class zim_Link {
  public:
    zim_TGadget* gadget = nullptr;
    std::string screen;

    static void Add(zim_TGadget* gadget, std::string_view screen);
    // Links every pending button to its screen (when that screen exists)
    // and forgets the pending links.
    static void CreateAll();
};

void zim_LoadGUI();
void zim_LoadGUIFonts();
void zim_LoadGUIPanels();
void zim_LoadGUIScreens();
// One panel description file, read as the panel walk reads each (paths in
// it relative to the working folder).
void zim_LoadPanelFile(const std::string& path);

// The skin folder as an absolute path, fixed when the load began: the
// walk changes the working folder, and pictures named relative to the skin
// must still be found.
std::string zim_LoadedSkinFolder();

}  // namespace toolkit
