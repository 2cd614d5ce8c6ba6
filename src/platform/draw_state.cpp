/*
 * Keeps the one drawing state of the program and gives callers access to it by value or as a
 * whole. Most setters only store, and the draw calls pick the values up through CurrentDrawState
 * when they next run. The viewport is different: a changed rectangle is also passed on through
 * ApplyViewport, once the new values are stored.
 */
#include "platform/draw_state.hpp"

#include <algorithm>

#include "platform/draw_internal.hpp"
#include "platform/graphics.hpp"
#include "platform/render_context.hpp"

namespace platform {

namespace {

DrawState& State() {
    static DrawState& state = *new DrawState;  // never destroyed: see the screen's state
    return state;
}

int ClampByte(int value) {
    // Out-of-range colours are held at the ends instead of wrapping: 300 becomes 255 and -5
    // becomes 0.
    return std::clamp(value, 0, 255);
}

}  // namespace

namespace detail {

const DrawState& CurrentDrawState() {
    // This is the live state, not a copy, so a held reference shows later changes.
    return State();
}

}  // namespace detail

void SetColor(int red, int green, int blue) {
    State().red = ClampByte(red);
    State().green = ClampByte(green);
    State().blue = ClampByte(blue);
}

void GetColor(int& red, int& green, int& blue) {
    red = State().red;
    green = State().green;
    blue = State().blue;
}

void SetClsColor(int red, int green, int blue) {
    State().cls_red = ClampByte(red);
    State().cls_green = ClampByte(green);
    State().cls_blue = ClampByte(blue);
}

void GetClsColor(int& red, int& green, int& blue) {
    red = State().cls_red;
    green = State().cls_green;
    blue = State().cls_blue;
}

void SetAlpha(float alpha) {
    State().alpha = alpha;
}
float GetAlpha() {
    return State().alpha;
}
void SetBlend(int blend) {
    State().blend = blend;
}
int GetBlend() {
    return State().blend;
}
void SetRotation(float degrees) {
    State().rotation = degrees;
}
float GetRotation() {
    return State().rotation;
}

void SetScale(float x, float y) {
    State().scale_x = x;
    State().scale_y = y;
}

void GetScale(float& x, float& y) {
    x = State().scale_x;
    y = State().scale_y;
}

void SetOrigin(float x, float y) {
    State().origin_x = x;
    State().origin_y = y;
}

void GetOrigin(float& x, float& y) {
    x = State().origin_x;
    y = State().origin_y;
}

void SetHandle(float x, float y) {
    State().handle_x = x;
    State().handle_y = y;
}

void GetHandle(float& x, float& y) {
    x = State().handle_x;
    y = State().handle_y;
}

void SetViewport(int x, int y, int width, int height) {
    DrawState& state = State();
    // Setting the same rectangle again does no work.
    if (state.viewport_x == x && state.viewport_y == y && state.viewport_width == width &&
        state.viewport_height == height)
        return;
    state.viewport_x = x;
    state.viewport_y = y;
    state.viewport_width = width;
    state.viewport_height = height;
    // The call takes no rectangle, so the fields have to be stored before it.
    detail::ApplyViewport();
}

void GetViewport(int& x, int& y, int& width, int& height) {
    x = State().viewport_x;
    y = State().viewport_y;
    width = State().viewport_width;
    height = State().viewport_height;
}

void SetImageFont(std::shared_ptr<ImageFont> font) {
    // The state shares ownership, so the font lives at least as long as it is set here.
    State().font = std::move(font);
}
std::shared_ptr<ImageFont> GetImageFont() {
    return State().font;
}

DrawState GetDrawState() {
    // The copy is independent of later setters and keeps its font alive too.
    return State();
}

void SetDrawState(const DrawState& state) {
    const DrawState& old = State();
    // old refers to the live state, so the comparison has to happen before the assignment;
    // afterwards it would compare the new state with itself.
    const bool viewport_changed = old.viewport_x != state.viewport_x || old.viewport_y != state.viewport_y ||
                                  old.viewport_width != state.viewport_width ||
                                  old.viewport_height != state.viewport_height;
    State() = state;
    if (viewport_changed) detail::ApplyViewport();
}

void ResetDrawState() {
    DrawState fresh;
    // A fresh state has a viewport of zero size, which clips everything away, so the screen's size
    // is filled in. The font goes back to the default as well.
    fresh.viewport_width = GraphicsWidth();
    fresh.viewport_height = GraphicsHeight();
    SetDrawState(fresh);
}

}  // namespace platform
