/*
 * Draws a panel's body from a shared skin and decides whether its children see the mouse. Update
 * asks ChildrenMayTakeInput first; if it agrees, the panel takes the focus and passes the update
 * on with its own position added. Rendering goes the same way down, the body first and then the
 * base class's Render.
 */
#include "toolkit/panel.hpp"

#include "platform/draw_state.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/mouse_helpers.hpp"
#include "toolkit/nine_part_skin.hpp"

namespace toolkit {

namespace {

// One skin serves all panels, so a single RefreshSkin call changes the look of them all.
NinePartSkin& PanelSkin() {
    static NinePartSkin skin;
    return skin;
}

// Whether the gadget sits somewhere inside the panel, however deeply.
bool IsInside(const zim_TGadget* gadget, const zim_TPanel* panel) {
    // The walk starts at the gadget's parent, so a panel does not count as inside itself.
    for (const zim_TGadget* parent = gadget->gParent; parent != nullptr; parent = parent->gParent)
        if (parent == panel) return true;
    return false;
}

}  // namespace

int zim_TPanel::BackgroundOn() {
    gBackground = 1;
    return 0;
}

int zim_TPanel::BackgroundOff() {
    gBackground = 0;
    return 0;
}

int zim_TPanel::BorderOn() {
    gBorder = 1;
    return 0;
}

int zim_TPanel::BorderOff() {
    gBorder = 0;
    return 0;
}

zim_TPanel* zim_TPanel::Create(std::string_view name, int x, int y, int w, int h, zim_TGadget* parent) {
    zim_TPanel* panel = NewGadget<zim_TPanel>();
    panel->PopulateGadget(name, x, y, w, h, parent);
    zim_GUI::AddPanel(panel);
    return panel;
}

void zim_TPanel::RefreshSkin() {
    PanelSkin().Load(zim_GUI::SkinFolder() + "/graphics/panel.png");
}

int zim_TPanel::Render(float x, float y) {
    if (gHidden) return 0;
    if (gBackground) {
        platform::SetColor(gColour[0], gColour[1], gColour[2]);
        platform::SetAlpha(gAlpha);
        const float px = float(int(x + gX)), py = float(int(y + gY));
        if (gBorder) {
            PanelSkin().Draw(px, py, gW, gH);
        } else {
            // Without the border, the centre part is stretched over the full rectangle, the strip
            // the border would have covered included.
            PanelSkin().DrawCentre(px, py, gW, gH);
        }
    }
    return zim_TGadget::Render(x, y);
}

// While a gadget is held, the hold alone decides and the pointer's position is ignored, so a drag
// can leave the panel. With nothing held, the panel needs both the focus test and the pointer
// inside it.
bool zim_TPanel::ChildrenMayTakeInput(int x, int y) {
    if (const zim_TGadget* held = zim_GUI::HeldGadget()) {
        // Every enclosing panel passes the update down, so a gadget held in
        // a nested panel still sees its release.
        return IsInside(held, this);
    }
    return zim_GUI::FocusPanel(this) && zim_MouseInRect(x + gX, y + gY, gW, gH);
}

int zim_TPanel::Update(int x, int y) {
    if (gHidden) return 0;
    if (ChildrenMayTakeInput(x, y)) {
        zim_GUI::SetFocusPanel(this);
        UpdateChildren(int(x + gX), int(y + gY));
    }
    // The base Update is not called here, and the state returns to idle on each visible pass, so
    // the panel itself does not stay pressed.
    gState = IDLE_STATE;
    return 0;
}

zim_TPanel* zim_CreatePanel(std::string_view name, int x, int y, int w, int h, zim_TGadget* parent) {
    return name.empty() ? nullptr : zim_TPanel::Create(name, x, y, w, h, parent);
}

}  // namespace toolkit
