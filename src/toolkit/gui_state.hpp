/*
 * Declares the one state object that the controller's files share through TheGUI; screens, panels
 * and gadgets are held by plain pointers, which do not keep them alive, while fonts are held by
 * shared ones.
 */
#pragma once
// Internal to the controller: its module state, shared by its files.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.hpp"

namespace toolkit {

class zim_TFont;
class zim_TGadget;
class zim_TPanel;
class zim_TScreen;

struct GUIState {
    std::string skin_folder;
    std::vector<zim_TScreen*> screens;
    std::vector<zim_TPanel*> panels;
    std::vector<zim_TPanel*> popups;
    std::vector<zim_TGadget*> extras;
    std::vector<std::shared_ptr<zim_TFont>> fonts;
    zim_TScreen* current_screen = nullptr;
    zim_TGadget* active_gadget = nullptr;
    // Cleared as a pass starts; if still false at its end, the held gadget loses its hold.
    bool active_gadget_updated = false;
    zim_TGadget* mouse_over = nullptr;
    zim_TPanel* focus_panel = nullptr;
    int cursor_kind = 0;
    std::array<platform::ImageRef, 4> cursor_images;
    int system_pointer = 0;
    int screen_width = 800, screen_height = 600;
    int resolution_flag = 0;
};

GUIState& TheGUI();

}  // namespace toolkit
