/*
 * Keeps the interface's run-time state in one GUIState and answers queries on it. The lists hold
 * entries in the order they were added, and lookups by name search them through FindByName. The
 * held gadget outlives a pass, while the mouse-over claim, the focus panel and the cursor kind are
 * reset by Refresh at the start of each one. Remember and TrimTo work as a pair and rely on
 * additions going to the end of the lists.
 */
#include "toolkit/gui.hpp"

#include <array>
#include <memory>

#include "toolkit/debug_channel.hpp"
#include "toolkit/event.hpp"
#include "toolkit/font.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/gui_state.hpp"
#include "toolkit/name_lookup.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/string_helpers.hpp"

namespace toolkit {

// Built on first call, so it is ready even for code that runs during static initialisation.
GUIState& TheGUI() {
    static GUIState state;
    return state;
}

void zim_GUI::AddPanel(zim_TPanel* panel) {
    if (panel != nullptr) TheGUI().panels.push_back(panel);
}

void zim_GUI::AddScreen(zim_TScreen* screen) {
    if (screen != nullptr) TheGUI().screens.push_back(screen);
}

void zim_GUI::AddExtra(zim_TGadget* gadget) {
    if (gadget != nullptr) TheGUI().extras.push_back(gadget);
}

zim_TScreen* zim_GUI::GetScreen(std::string_view name) {
    return FindByName(TheGUI().screens, name);
}
zim_TPanel* zim_GUI::GetPanel(std::string_view name) {
    return FindByName(TheGUI().panels, name);
}

void zim_GUI::SetScreen(zim_TScreen* screen) {
    if (screen == nullptr) {
        zim_DebugLine("Null Screen when attempting to set screen");
        return;
    }
    TheGUI().current_screen = screen;
}

void zim_GUI::SetRes(int width, int height, int flag) {
    TheGUI().screen_width = width;
    TheGUI().screen_height = height;
    TheGUI().resolution_flag = flag;
}

int zim_GUI::ScreenWidth() {
    return TheGUI().screen_width;
}
int zim_GUI::ScreenHeight() {
    return TheGUI().screen_height;
}

// No hold at all counts as free for everyone, unlike IsActiveGadget, which needs an actual match.
int zim_GUI::ActiveGadget(zim_TGadget* gadget) {
    const zim_TGadget* held = TheGUI().active_gadget;
    return held == nullptr || held == gadget ? 1 : 0;
}

void zim_GUI::ClearActiveGadget() {
    TheGUI().active_gadget = nullptr;
}

void zim_GUI::SetActiveGadget(zim_TGadget* gadget) {
    TheGUI().active_gadget = gadget;
    // A gadget that takes the hold counts as reached in this pass; otherwise ReleaseUnreachedHold
    // could take the hold away again at the end of it.
    TheGUI().active_gadget_updated = true;
}

bool zim_GUI::IsActiveGadget(const zim_TGadget* gadget) {
    return gadget != nullptr && TheGUI().active_gadget == gadget;
}

zim_TGadget* zim_GUI::HeldGadget() {
    return TheGUI().active_gadget;
}

void zim_GUI::NoteUpdated(const zim_TGadget* gadget) {
    if (IsActiveGadget(gadget)) TheGUI().active_gadget_updated = true;
}

void zim_GUI::SetMouseOver(zim_TGadget* gadget, int x, int y) {
    // The first claim in a pass wins and later ones queue no event. Refresh updates the layers
    // from the top down, so a gadget on top claims before those beneath it.
    if (TheGUI().mouse_over != nullptr) return;
    TheGUI().mouse_over = gadget;
    zim_CreateEvent(EVENT_MOUSE_OVER, gadget, 0, x, y);
}

void zim_GUI::SetFocusPanel(zim_TPanel* panel) {
    TheGUI().focus_panel = panel;
}

int zim_GUI::FocusPanel(zim_TPanel* panel) {
    const zim_TPanel* focus = TheGUI().focus_panel;
    if (focus == nullptr || focus == panel) return 1;
    // Looks one level up only: with the focus on a panel, a panel directly inside it passes, but
    // one nested a level deeper does not.
    return panel != nullptr && panel->gParent == focus ? 1 : 0;
}

void zim_GUI::SetCursor(int kind) {
    TheGUI().cursor_kind = kind;
}
int zim_GUI::CursorKind() {
    return TheGUI().cursor_kind;
}
void zim_GUI::SystemCursor(int flag) {
    TheGUI().system_pointer = flag;
}

void zim_GUI::AddFont(std::string_view name, std::string_view file, int size) {
    if (name.empty()) return;
    // The file name is put behind a fixed prefix, so "a.ttf" is asked for as "incbin::Inc/a.ttf".
    TheGUI().fonts.push_back(zim_TFont::Create(name, "incbin::Inc/" + std::string(file), size));
}

platform::ImageFontRef zim_GUI::GetFont(std::string_view name) {
    const auto font = FindByName(TheGUI().fonts, name);
    return font ? font->gFont : nullptr;
}

void zim_GUI::OpenPopUp(std::string_view name) {
    zim_TPanel* panel = GetPanel(name);
    if (panel == nullptr) {
        zim_DebugLine("Cannot pop up panel: Panel not found");
        return;
    }
    TheGUI().popups.push_back(panel);
}

void zim_GUI::ClosePopUp(std::string_view name) {
    // Names match as they do when the pop-up is opened, so whatever name
    // opened a pop-up also closes it.
    if (name.empty()) return;
    auto& popups = TheGUI().popups;
    // Removes every match, so a panel opened twice is gone after one call.
    std::erase_if(popups, [&](const zim_TPanel* panel) { return NamesMatch(panel->gName, name); });
}

std::string zim_GUI::SkinFolder() {
    return TheGUI().skin_folder;
}
zim_TScreen* zim_GUI::CurrentScreen() {
    return TheGUI().current_screen;
}
const std::vector<zim_TPanel*>& zim_GUI::Panels() {
    return TheGUI().panels;
}
const std::vector<zim_TPanel*>& zim_GUI::PopUps() {
    return TheGUI().popups;
}
const std::vector<zim_TGadget*>& zim_GUI::Extras() {
    return TheGUI().extras;
}

void zim_GUI::Clear() {
    // The skin folder, cursor pictures, resolution and system pointer flag are left as they are,
    // so a reload of the interface need not set them again.
    GUIState& state = TheGUI();
    state.screens.clear();
    state.panels.clear();
    state.popups.clear();
    state.extras.clear();
    state.fonts.clear();
    state.current_screen = nullptr;
    state.active_gadget = nullptr;
    state.mouse_over = nullptr;
    state.focus_panel = nullptr;
}

zim_GUI::Mark zim_GUI::Remember() {
    const GUIState& state = TheGUI();
    // Sizes are enough to find the later additions, because each one is appended.
    return Mark{state.screens.size(), state.panels.size(), state.popups.size(), state.extras.size(),
                state.fonts.size(),   KeptGadgetCount(),   state.current_screen};
}

void zim_GUI::TrimTo(const Mark& mark) {
    GUIState& state = TheGUI();
    const auto trim = [](auto& list, std::size_t size) {
        // Only ever shortens: resizing a list that has shrunk since the mark would fill it with
        // null entries, which the render and update loops would then dereference.
        if (list.size() > size) list.resize(size);
    };
    trim(state.screens, mark.screens);
    trim(state.panels, mark.panels);
    trim(state.popups, mark.popups);
    trim(state.extras, mark.extras);
    trim(state.fonts, mark.fonts);
    state.current_screen = mark.current_screen;
    state.active_gadget = nullptr;
    state.mouse_over = nullptr;
    state.focus_panel = nullptr;
    while (zim_CountEvents() > 0) zim_PollEvent();
    // Comes last, because the lists, the held and mouse-over pointers and the queued events can
    // refer to these gadgets until the steps above have dropped them.
    DestroyGadgetsAfter(mark.gadgets);
}

}  // namespace toolkit
