/*
 * Implements the shared behaviour of interface elements: ownership, drawing, mouse handling,
 * placement and events. Drawing walks the children from first to last, and updating walks them
 * from last to first, so the one drawn on top gets the mouse first. The mouse states and the
 * active gadget kept by zim_GUI work together: a press takes the hold, later passes follow it, and
 * the release gives it up. Positions are relative to the parent, so each level passes its own
 * offset down.
 */
#include "toolkit/gadget.hpp"

#include <algorithm>

#include "platform/input.hpp"
#include "toolkit/draw_state_stack.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/mouse_helpers.hpp"
#include "toolkit/name_lookup.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/string_helpers.hpp"
#include "toolkit/viewport.hpp"

namespace toolkit {

namespace {

// Holds pointers rather than gadgets, so growth of the vector never moves a gadget that others
// point to.
std::vector<std::unique_ptr<zim_TGadget>>& GadgetStore() {
    static std::vector<std::unique_ptr<zim_TGadget>> store;
    return store;
}

}  // namespace

void KeepGadget(std::unique_ptr<zim_TGadget> gadget) {
    GadgetStore().push_back(std::move(gadget));
}

std::size_t KeptGadgetCount() {
    return GadgetStore().size();
}

void DestroyGadgetsAfter(std::size_t count) {
    auto& store = GadgetStore();
    while (store.size() > count) store.pop_back();
}

int zim_TGadget::PopulateGadget(std::string_view name, int x, int y, int w, int h, zim_TGadget* parent) {
    gName = std::string(name);
    gX = float(x);
    gY = float(y);
    gW = float(w);
    gH = float(h);
    gFont = zim_GUI::GetFont("default");
    // Done last, so the parent's AddChild, which a kind may override, receives a gadget with its
    // name, rectangle and font already set.
    if (parent != nullptr) parent->AddChild(this);
    return 0;
}

int zim_TGadget::Render(float x, float y) {
    zim_State::Push();
    // The boundary narrows the clip on each side but does not shift the children. A gadget at 100
    // with width 50 clips from 102 over 46 pixels, and a child at 0 still starts at 100.
    if (gRenderBoundaries) {
        SetViewportClipped(int(x + gX + BOUNDARY), int(y + gY + BOUNDARY), int(gW - DOUBLEBOUNDARY),
                           int(gH - DOUBLEBOUNDARY));
    } else {
        SetViewportClipped(int(x + gX), int(y + gY), int(gW), int(gH));
    }
    // The copy keeps the walk valid if a child's code adds to gChildren; such a newcomer is first
    // drawn in the next pass.
    const std::vector<zim_TGadget*> children = gChildren;
    for (zim_TGadget* child : children) child->Render(x + gX, y + gY);
    zim_State::Pop();
    return 0;
}

int zim_TGadget::Update(int x, int y) {
    // Emptied before the children update, so what they report in this pass stays readable until
    // the next one.
    gChildEvents.clear();
    UpdateInput(x, y);
    return 0;
}

void zim_TGadget::UpdateInput(int x, int y) {
    zim_GUI::NoteUpdated(this);
    // Comes before the hidden test, so a gadget hidden during a press still notices the release.
    // While it is held its children are not updated.
    if (ContinueHold(x, y)) return;
    if (gHidden) return;
    // The children go first so that one of them can take the hold before this gadget looks at the
    // pointer.
    UpdateChildren(int(x + gX), int(y + gY));
    SettleHover(x, y);
}

bool zim_TGadget::ContinueHold(int x, int y) {
    if (gState != MOUSEDOWN_STATE) return false;
    if (platform::MouseHeld(1)) {
        UpdateMouseDown(x, y);
    } else {
        UpdateMouseRelease(x, y);
    }
    return true;
}

void zim_TGadget::SettleHover(int x, int y) {
    // Starts afresh from idle, which also means that a visible gadget shows the release state for
    // one pass only.
    gState = IDLE_STATE;
    if (zim_GUI::ActiveGadget(this) && PointerOver(x, y)) {
        UpdateMouseOver(x, y);
        if (platform::MouseHeld(1)) UpdateMouseDown(x, y);
    }
}

bool zim_TGadget::PointerOver(int x, int y) {
    return zim_MouseInRect(x + gX, y + gY, gW, gH) != 0;
}

void zim_TGadget::UpdateChildren(int x, int y) {
    const std::vector<zim_TGadget*> children = gChildren;
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Update(x, y);
}

int zim_TGadget::UpdateMouseOver(int x, int y) {
    gState = MOUSEOVER_STATE;
    // Reports the pointer relative to the gadget: at 130, with a parent offset of 100 and gX 10,
    // it passes 20.
    zim_GUI::SetMouseOver(this, int(platform::MouseX() - (gX + x)), int(platform::MouseY() - (gY + y)));
    return 0;
}

int zim_TGadget::UpdateMouseDown(int, int) {
    zim_GUI::SetActiveGadget(this);
    gState = MOUSEDOWN_STATE;
    return 0;
}

int zim_TGadget::UpdateMouseRelease(int, int) {
    // Only the holder lets go of the hold: a gadget that merely saw the
    // press (a label) must not end another gadget's.
    if (zim_GUI::IsActiveGadget(this)) zim_GUI::ClearActiveGadget();
    gState = MOUSERELEASE_STATE;
    return 0;
}

void zim_TGadget::LoseHold() {
    if (zim_GUI::IsActiveGadget(this)) zim_GUI::ClearActiveGadget();
    // Leaving the pressed state matters as much as giving up the hold, because ContinueHold looks
    // at gState alone.
    gState = IDLE_STATE;
}

int zim_TGadget::AbsoluteX() {
    // The sum ends at a gadget without a parent, which counts as 0 here whatever its gX. Fractions
    // are cut off at each level.
    return gParent ? int(gX + float(gParent->AbsoluteX())) : 0;
}
int zim_TGadget::AbsoluteY() {
    return gParent ? int(gY + float(gParent->AbsoluteY())) : 0;
}

int zim_TGadget::PositionGadget(float x, float y) {
    gX = x;
    gY = y;
    Refresh();
    return 0;
}

int zim_TGadget::SetTopLeft(float x, float y) {
    return PositionGadget(x, y);
}

int zim_TGadget::MoveGadget(float dx, float dy) {
    // Unlike PositionGadget, this shifts the gadget without calling Refresh.
    gX += dx;
    gY += dy;
    return 0;
}

int zim_TGadget::SetDimensions(float w, float h) {
    gW = w;
    gH = h;
    Refresh();
    return 0;
}

int zim_TGadget::ChangeDimensions(float dw, float dh) {
    gW += dw;
    gH += dh;
    Refresh();
    return 0;
}

int zim_TGadget::SetColour(int r, int g, int b, int, int) {
    gColour = {r, g, b};
    return 0;
}

int zim_TGadget::HexColour(std::string_view hex, int, int) {
    const Colour colour = HexColourValue(hex);
    // Goes through the virtual SetColour, so a kind that overrides it also gets hex colours. Kind
    // and column arrive there as 0, so a kind with several colour sets must override this method
    // too.
    return SetColour(colour[0], colour[1], colour[2], 0, 0);
}

int zim_TGadget::SetTextColour(int r, int g, int b, int, int) {
    gTextColour = {r, g, b};
    return 0;
}

int zim_TGadget::HexTextColour(std::string_view hex, int, int) {
    const Colour colour = HexColourValue(hex);
    return SetTextColour(colour[0], colour[1], colour[2], 0, 0);
}

int zim_TGadget::SetAlpha(float alpha, int, int) {
    gAlpha = alpha;
    return 0;
}

int zim_TGadget::SetTextAlpha(float alpha, int, int) {
    gTextAlpha = alpha;
    return 0;
}

int zim_TGadget::SetFont(std::string_view name) {
    // The font is looked up now and kept by reference; Refresh then lets a kind lay itself out for
    // the new text size.
    gFont = zim_GUI::GetFont(name);
    Refresh();
    return 0;
}

int zim_TGadget::Hide() {
    gHidden = 1;
    zim_CreateEvent(EVENT_HIDE, this, 0, 0, 0);
    return 0;
}

int zim_TGadget::Show() {
    gHidden = 0;
    zim_CreateEvent(EVENT_SHOW, this, 0, 0, 0);
    return 0;
}

int zim_TGadget::ToggleDisplay() {
    return gHidden ? Show() : Hide();
}

zim_TPanel* zim_TGadget::GetPanel() {
    // The search begins at the parent, so a panel gets the panel around it and not itself.
    if (gParent == nullptr) return nullptr;
    if (auto* panel = dynamic_cast<zim_TPanel*>(gParent)) return panel;
    return gParent->GetPanel();
}

int zim_TGadget::AddChild(zim_TGadget* gadget) {
    // A new child goes to the end, which puts it on top in drawing and first in line for the
    // mouse.
    gChildren.push_back(gadget);
    gadget->gParent = this;
    return 0;
}

zim_TGadget* zim_TGadget::GetChild(std::string_view name) {
    return FindByName(gChildren, name);
}

int zim_TGadget::Refresh() {
    return 0;
}

int zim_TGadget::AddChildEvent(EventRef event) {
    // Events are dropped unless SetChildEvents has switched collecting on.
    if (gHasChildEvents) gChildEvents.push_back(std::move(event));
    return 0;
}

int zim_TGadget::SetChildEvents(int flag) {
    gHasChildEvents = flag;
    return 0;
}

void zim_TGadget::ApplyGUIColours(std::string_view gadget_colour, std::string_view text_colour, float) {
    HexColour(gadget_colour, 0, 0);
    HexTextColour(text_colour, 0, 0);
}

zim_TGadget* zim_GetGadget(std::string_view path) {
    const std::vector<std::string> parts = StringToArray(path, "/");
    zim_TGadget* gadget = zim_GUI::GetPanel(parts.front());
    // Each name is looked up among the direct children of the one before: "main/box/ok" finds
    // panel main, then box, then ok. The first missing name ends the walk with nullptr.
    for (std::size_t i = 1; i < parts.size() && gadget != nullptr; ++i) gadget = gadget->GetChild(parts[i]);
    return gadget;
}

int TextWidthIn(const FontRef& font, std::string_view text) {
    if (font) return platform::TextWidth(*font, text);
    const FontRef& fallback = platform::DefaultImageFont();
    // With neither font the width is 0, so callers must be able to lay out text of no size.
    return fallback ? platform::TextWidth(*fallback, text) : 0;
}

int TextHeightIn(const FontRef& font, std::string_view) {
    if (font) return platform::FontHeight(*font);
    const FontRef& fallback = platform::DefaultImageFont();
    return fallback ? platform::FontHeight(*fallback) : 0;
}

}  // namespace toolkit
