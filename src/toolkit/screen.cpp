/*
 * Passes drawing and input to a list of panels, in opposite orders. Create fills in the names
 * before it registers the screen with the toolkit.
 */
#include "toolkit/screen.hpp"

#include <memory>

#include "toolkit/gui.hpp"
#include "toolkit/name_lookup.hpp"
#include "toolkit/panel.hpp"

namespace toolkit {

int zim_TScreen::Render() {
    // The loop runs over a copy, so a panel added to gPanels during the pass cannot invalidate the
    // iteration; it joins on the next one.
    const std::vector<zim_TPanel*> panels = gPanels;
    for (zim_TPanel* panel : panels) panel->Render(0, 0);
    return 0;
}

int zim_TScreen::Update() {
    const std::vector<zim_TPanel*> panels = gPanels;
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) (*panel)->Update(0, 0);
    return 0;
}

int zim_TScreen::AddPanel(zim_TPanel* panel) {
    // A null panel is ignored, but duplicates are not checked: a panel added twice is drawn and
    // updated twice.
    if (panel != nullptr) gPanels.push_back(panel);
    return 0;
}

zim_TPanel* zim_TScreen::GetPanel(std::string_view name) {
    return FindByName(gPanels, name);
}

zim_TScreen* zim_TScreen::Create(std::string_view name, std::string_view family) {
    // Screens, like gadgets, live as long as the program.
    static std::vector<std::unique_ptr<zim_TScreen>> store;
    // The store holds pointers, so screens keep their addresses when the vector grows.
    store.push_back(std::make_unique<zim_TScreen>());
    zim_TScreen* screen = store.back().get();
    screen->gName = std::string(name);
    screen->gFamily = std::string(family);
    zim_GUI::AddScreen(screen);
    return screen;
}

zim_TScreen* zim_CreateScreen(std::string_view name, std::string_view family) {
    return name.empty() ? nullptr : zim_TScreen::Create(name, family);
}

}  // namespace toolkit
