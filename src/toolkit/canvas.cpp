/*
 * Gives the application a clipped area to paint through a callback and can report presses in it.
 * Render narrows the viewport, fills the background if asked, moves the origin to the canvas and
 * calls the callback, all between a push and a pop of the draw state. The pointer handlers still
 * run the base class when events are off.
 */
#include "toolkit/canvas.hpp"

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/input.hpp"
#include "toolkit/draw_state_stack.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/viewport.hpp"

namespace toolkit {

zim_TCanvas* zim_TCanvas::Create(std::string_view name, int x, int y, int w, int h, zim_TGadget* parent) {
    zim_TCanvas* canvas = NewGadget<zim_TCanvas>();
    canvas->PopulateGadget(name, x, y, w, h, parent);
    return canvas;
}

zim_TCanvas* zim_CreateCanvas(std::string_view name, int x, int y, int w, int h, zim_TGadget* parent) {
    return name.empty() ? nullptr : zim_TCanvas::Create(name, x, y, w, h, parent);
}

int zim_TCanvas::SetBackground(int flag) {
    gBackground = flag;
    return 0;
}

int zim_TCanvas::SetDraw(std::function<void()> draw) {
    fDraw = std::move(draw);
    return 0;
}

int zim_TCanvas::SetEvents(int flag) {
    gEvents = flag;
    return 0;
}

int zim_TCanvas::Render(float x, float y) {
    if (gHidden) return 0;
    zim_State::Push();
    SetViewportClipped(int(x + gX), int(y + gY), int(gW), int(gH));
    if (gBackground) {
        // Clearing the clipped area: the screen clear ignores the clip, so
        // the area is filled solidly with the clear colour instead.
        platform::SetClsColor(gColour[0], gColour[1], gColour[2]);
        int vx, vy, vw, vh;
        // Reading the viewport back gives the part left after clipping, so a partly hidden canvas
        // fills just that part.
        platform::GetViewport(vx, vy, vw, vh);
        // The rectangle is in screen coordinates, so the origin must be zero while it is filled.
        platform::SetOrigin(0, 0);
        platform::SetBlend(platform::SOLIDBLEND);
        platform::SetColor(gColour[0], gColour[1], gColour[2]);
        platform::DrawRect(float(vx), float(vy), float(vw), float(vh));
        platform::SetBlend(platform::ALPHABLEND);
    }
    // Set after the fill, so that the callback's (0, 0) is the canvas's top left corner.
    platform::SetOrigin(x + gX, y + gY);
    platform::SetAlpha(gAlpha);
    if (fDraw) fDraw();
    // The base class gets x and y relative to the parent, so the canvas's own origin is dropped
    // first.
    zim_State::Pop();
    return zim_TGadget::Render(x, y);
}

void zim_TCanvas::RaisePointerEvent(int id, int x, int y) {
    // With the pointer at 130, x at 20 and gX at 100, the event carries 10. The position is not
    // limited to the canvas's size.
    zim_CreateEvent(id, this, 0, int(float(platform::MouseX()) - (float(x) + gX)),
                    int(float(platform::MouseY()) - (float(y) + gY)));
}

int zim_TCanvas::UpdateMouseOver(int x, int y) {
    if (gEvents) zim_GUI::SetCursor(1);
    return zim_TGadget::UpdateMouseOver(x, y);
}

int zim_TCanvas::UpdateMouseDown(int x, int y) {
    if (gEvents) zim_GUI::SetCursor(2);
    zim_TGadget::UpdateMouseDown(x, y);
    if (gEvents) RaisePointerEvent(EVENT_GADGET_ACTION, x, y);
    return 0;
}

int zim_TCanvas::UpdateMouseRelease(int x, int y) {
    zim_TGadget::UpdateMouseRelease(x, y);
    if (gEvents) RaisePointerEvent(EVENT_GADGET_SELECT, x, y);
    return 0;
}

}  // namespace toolkit
