/*
 * Runs the life of a pop-up and of the box that opens it. A release on the owner picks a place and
 * calls Open; OpenPopUp activates the panel and reports it. While shown, the panel updates its
 * gadgets, lets ProcessEvents act on their events, and closes itself on a press that is left over.
 */
#include "toolkit/pop_up.hpp"

#include "platform/draw_state.hpp"
#include "platform/input.hpp"
#include "toolkit/gui.hpp"

namespace toolkit {

int PopUpPanel::Update(int x, int y) {
    zim_TGadget::Update(x, y);
    ProcessEvents();
    // The press is tested last, after the gadgets and ProcessEvents have had their turn; by then
    // the panel may be hidden or no longer the active gadget, and the press must not close it
    // again.
    if (zim_GUI::ActiveGadget(this) && platform::MouseHeld(1) && !gHidden) UpdateMouseDown(x, y);
    return 0;
}

int PopUpPanel::UpdateMouseDown(int x, int y) {
    zim_TGadget::UpdateMouseDown(x, y);
    if (!gHidden) {
        zim_CreateEvent(EVENT_GADGET_CLOSE, this, 0, 0, 0, static_cast<zim_TGadget*>(this));
        Hide();
    }
    return 0;
}

void PopUpPanel::OpenAt(int x, int y) {
    gX = float(x);
    gY = float(y);
    Show();
    zim_GUI::SetActiveGadget(this);
}

void PopUpPanel::LetGo() {
    zim_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
}

void PopUpPanel::DrawBody(const NinePartSkin& skin, float x, float y) const {
    platform::SetColor(gColour[0], gColour[1], gColour[2]);
    platform::SetAlpha(gAlpha);
    platform::SetImageFont(gFont);
    skin.Draw(float(int(gX + x)), float(int(gY + y)), gW, gH);
}

int PopUpOwner::OpenPopUp(PopUpPanel& panel, int x, int y) {
    panel.Activate(x, y);
    zim_CreateEvent(EVENT_GADGET_OPEN, this, 1, 0, 0, static_cast<zim_TGadget*>(&panel));
    return 0;
}

int PopUpOwner::ClosePopUp(PopUpPanel& panel) {
    panel.Hide();
    return panel.Deactivate();
}

int PopUpOwner::UpdateMouseOver(int x, int y) {
    zim_GUI::SetCursor(1);
    return zim_TGadget::UpdateMouseOver(x, y);
}

int PopUpOwner::UpdateMouseDown(int x, int y) {
    zim_GUI::SetCursor(2);
    return zim_TGadget::UpdateMouseDown(x, y);
}

int PopUpOwner::UpdateMouseRelease(int x, int y) {
    const int bx = int(gX + float(x)), by = int(gY + float(y));
    const int below = int(float(by) + gH + 2);
    // The pop-up goes 2 pixels below the box if it fits. With by 400, gH 20, a height of 150 and a
    // screen of 480, below is 422 and would end at 572, so it opens at 400 - 2 - 150 = 248.
    const bool fits_below = float(below) + PopUpHeight() <= float(zim_GUI::ScreenHeight());
    Open(bx, fits_below ? below : int(float(by) - 2 - PopUpHeight()));
    zim_TGadget::UpdateMouseRelease(x, y);
    // The release that opened the pop-up ends every hold, the pop-up's own
    // included: otherwise the press on one of its gadgets could never reach
    // that gadget.
    zim_GUI::ClearActiveGadget();
    return 0;
}

}  // namespace toolkit
