#include "capture.hpp"

#include <SDL.h>

#include <iostream>
#include <utility>
#include <vector>

#include "core/message_box.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/synthetic_events.hpp"
#include "png_file.hpp"
#include "toolkit/combo_box.hpp"
#include "toolkit/combo_menu.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"

namespace skin_render {

namespace {

// A first frame lets the gadgets that lay themselves out while drawing
// (tables and their scroll bars) settle before the picture is taken.
constexpr int kFramesBeforeShot = 2;

bool Problem(const Shot& shot, const std::string& what) {
    std::cerr << shot.file << ": " << what << "\n";
    return false;
}

// What a shot changed, so the next shot starts from the loaded interface.
using Visibility = std::vector<std::pair<toolkit::zim_TGadget*, int>>;
using Alphas = std::vector<std::pair<toolkit::zim_TPanel*, float>>;

bool SetVisible(const Shot& shot, const std::vector<std::string>& paths, bool visible, Visibility& before) {
    bool ok = true;
    for (const std::string& path : paths) {
        toolkit::zim_TGadget* gadget = toolkit::zim_GetGadget(path);
        if (!gadget) {
            ok = Problem(shot, "no gadget " + path);
            continue;
        }
        before.emplace_back(gadget, gadget->gHidden);
        visible ? gadget->Show() : gadget->Hide();
    }
    return ok;
}

toolkit::zim_TComboBox* ComboOf(const Shot& shot) {
    if (shot.open_combo.empty()) return nullptr;
    return dynamic_cast<toolkit::zim_TComboBox*>(toolkit::zim_GetGadget(shot.open_combo));
}

// Opens the list where a click on the box would: below it, or above it
// when it would pass the bottom of the screen. The box's place on the
// screen counts the top panel's place too, as the frame's update does.
void OpenList(toolkit::zim_TComboBox& box) {
    float fx = 0, fy = 0;
    for (const toolkit::zim_TGadget* g = &box; g; g = g->gParent) {
        fx += g->gX;
        fy += g->gY;
    }
    const int x = int(fx), y = int(fy);
    const int below = y + int(box.gH) + 2;
    const float height = box.gMenu ? box.gMenu->gH : 0.0f;
    const bool fits_below = float(below) + height <= float(toolkit::zim_GUI::ScreenHeight());
    box.Open(x, fits_below ? below : int(float(y) - 2 - height));
}

bool SetUp(const Shot& shot, Visibility& before, Alphas& alphas) {
    if (!toolkit::zim_GUI::GetScreen(shot.screen)) return Problem(shot, "no screen " + shot.screen);
    toolkit::zim_SetScreen(shot.screen, 0);
    bool ok = SetVisible(shot, shot.show, true, before);
    ok = SetVisible(shot, shot.hide, false, before) && ok;
    for (const auto& [panel, alpha] : shot.alphas) {
        toolkit::zim_TPanel* found = toolkit::zim_GetPanel(panel);
        if (!found) {
            ok = Problem(shot, "no panel " + panel);
            continue;
        }
        alphas.emplace_back(found, found->gAlpha);
        found->SetAlpha(alpha);
    }
    for (const std::string& panel : shot.popups) {
        if (!toolkit::zim_GetPanel(panel)) ok = Problem(shot, "no pop-up panel " + panel);
        toolkit::zim_OpenPopUp(panel);
    }
    if (!shot.open_combo.empty()) {
        if (toolkit::zim_TComboBox* box = ComboOf(shot))
            OpenList(*box);
        else
            ok = Problem(shot, "no combo box " + shot.open_combo);
    }
    return ok;
}

void TearDown(const Shot& shot, const Visibility& before, const Alphas& alphas) {
    for (const auto& [panel, alpha] : alphas) panel->SetAlpha(alpha);
    if (toolkit::zim_TComboBox* box = ComboOf(shot)) box->Close();
    for (const std::string& panel : shot.popups) toolkit::zim_ClosePopUp(panel);
    for (auto change = before.rbegin(); change != before.rend(); ++change)
        change->second ? change->first->Hide() : change->first->Show();
}

// The game's own message box, answered by Enter after its first frame; the
// picture is that frame, still on the screen when the box returns.
void ShowMessageBoxOnce(const MessageBoxSample& m) {
    platform::PushKeyPress(SDL_SCANCODE_RETURN);
    core::ShowMessageBox(m.key, m.type, m.item, m.label1, m.label2, "", m.withTextField);
}

}  // namespace

void MoveMouseAway() {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = -100;
    event.motion.y = -100;
    SDL_PushEvent(&event);
    platform::PollSystem();
}

bool TakeShot(const Shot& shot, const std::string& folder, const std::function<void()>& draw_frame) {
    Visibility before;
    Alphas alphas;
    bool ok = SetUp(shot, before, alphas);
    for (int frame = 0; frame < kFramesBeforeShot; ++frame) draw_frame();
    if (!shot.message.key.empty()) ShowMessageBoxOnce(shot.message);
    const platform::Pixmap picture =
        platform::ReadBackBuffer(0, 0, platform::GraphicsWidth(), platform::GraphicsHeight());
    const std::string path = folder + "/" + shot.file + ".png";
    if (!WritePng(path, picture)) ok = Problem(shot, "cannot write " + path);
    TearDown(shot, before, alphas);
    return ok;
}

}  // namespace skin_render
