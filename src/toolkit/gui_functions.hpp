#pragma once
// The application's interface to the toolkit controller.
#include <string>
#include <string_view>

#include "platform/text.hpp"

namespace toolkit {

class zim_TPanel;
class zim_TScreen;

// Once per frame: draws and updates the interface and draws the cursor.
void zim_RefreshGUI();
// Makes the screen current (an unknown one leaves the current screen);
// with post set, also queues SetScreen with the screen (or nothing) as
// extra, whether or not the screen changed.
void zim_SetScreen(zim_TScreen* screen, int post);
void zim_SetScreen(std::string_view name, int post);
// Empty when no screen is current.
std::string zim_GetScreenName();
std::string zim_GetScreenFamily();
void zim_LoadSkin(std::string_view folder);
void zim_AddFont(std::string_view name, std::string_view file, int size);
platform::ImageFontRef zim_GetFont(std::string_view name);
zim_TPanel* zim_GetPanel(std::string_view name);
void zim_HidePanel(std::string_view name);
void zim_ShowPanel(std::string_view name);
void zim_SetRes(int width, int height, int flag);
void zim_SystemCursor(int flag);
void zim_OpenPopUp(std::string_view name);
void zim_ClosePopUp(std::string_view name);
// Recolours every panel and extra and their gadgets from the skin colours
// (six-digit hex); the fifth colour has no use.
void zim_SetGUIColours(std::string_view panel_colour, std::string_view gadget_colour,
                       std::string_view text_colour, float alpha, std::string_view fifth_colour = {});
// Centres the 800 by 600 layout on a larger screen.
void zim_SetResolution(int width, int height);
// Makes a width by height coordinate space fill the window.
void zim_SetVirtualResolution(int width, int height);
// Empties the toolkit's screens, panels, pop-ups, extras and fonts.
void zim_ClearGUI();

}  // namespace toolkit
