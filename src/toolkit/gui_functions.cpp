/*
 * Free functions that pass the application's calls on to zim_GUI, which holds the state. Panels
 * and screens given by name are looked up afresh on each call, and hiding or showing a panel that
 * is not found does nothing. Switching screens can also queue an event, after the switch itself.
 */
#include "toolkit/gui_functions.hpp"

#include "toolkit/event.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"

namespace toolkit {

void zim_RefreshGUI() {
    zim_GUI::Refresh();
}

void zim_SetScreen(zim_TScreen* screen, int post) {
    zim_GUI::SetScreen(screen);
    // The receiver must expect an empty extra, since a null screen still queues the event.
    if (post) zim_CreateEvent(EVENT_SET_SCREEN, nullptr, 0, 0, 0, screen ? Object(screen) : Object());
}

void zim_SetScreen(std::string_view name, int post) {
    // A name that is not found arrives as nullptr, so the debug line is written and the current
    // screen stays.
    zim_SetScreen(zim_GUI::GetScreen(name), post);
}

std::string zim_GetScreenName() {
    const zim_TScreen* screen = zim_GUI::CurrentScreen();
    return screen ? screen->GetName() : std::string();
}

std::string zim_GetScreenFamily() {
    const zim_TScreen* screen = zim_GUI::CurrentScreen();
    return screen ? screen->GetFamily() : std::string();
}

void zim_LoadSkin(std::string_view folder) {
    zim_GUI::LoadSkin(folder);
}
void zim_AddFont(std::string_view name, std::string_view file, int size) {
    zim_GUI::AddFont(name, file, size);
}
platform::ImageFontRef zim_GetFont(std::string_view name) {
    return zim_GUI::GetFont(name);
}
zim_TPanel* zim_GetPanel(std::string_view name) {
    return zim_GUI::GetPanel(name);
}

void zim_HidePanel(std::string_view name) {
    if (zim_TPanel* panel = zim_GUI::GetPanel(name)) panel->Hide();
}

void zim_ShowPanel(std::string_view name) {
    if (zim_TPanel* panel = zim_GUI::GetPanel(name)) panel->Show();
}

void zim_SetRes(int width, int height, int flag) {
    zim_GUI::SetRes(width, height, flag);
}
void zim_SystemCursor(int flag) {
    zim_GUI::SystemCursor(flag);
}
void zim_OpenPopUp(std::string_view name) {
    zim_GUI::OpenPopUp(name);
}
void zim_ClosePopUp(std::string_view name) {
    zim_GUI::ClosePopUp(name);
}
void zim_ClearGUI() {
    zim_GUI::Clear();
}

}  // namespace toolkit
