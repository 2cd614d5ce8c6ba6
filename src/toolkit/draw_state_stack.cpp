/*
 * Saves the drawing layer's settings on a stack and puts them back later. Push reads the current
 * settings into a record and changes none of them; Pop takes the newest record and applies it, so
 * nested pairs unwind in reverse order. The stack is shared by the whole program, so a Push left
 * without its Pop would hand the wrong settings to the enclosing drawing code.
 */
#include "toolkit/draw_state_stack.hpp"

#include <vector>

#include "platform/draw_state.hpp"

namespace toolkit {

namespace {

std::vector<zim_State>& Stack() {
    static std::vector<zim_State> stack;
    return stack;
}

}  // namespace

void zim_State::Push() {
    zim_State state;
    platform::GetColor(state.gColour[0], state.gColour[1], state.gColour[2]);
    platform::GetClsColor(state.gClsColour[0], state.gClsColour[1], state.gClsColour[2]);
    state.gAlpha = platform::GetAlpha();
    platform::GetOrigin(state.gOrigin[0], state.gOrigin[1]);
    platform::GetViewport(state.gViewport[0], state.gViewport[1], state.gViewport[2], state.gViewport[3]);
    state.gBlend = platform::GetBlend();
    state.gFont = platform::GetImageFont();
    state.gRotation = platform::GetRotation();
    platform::GetScale(state.gXScale, state.gYScale);
    Stack().push_back(std::move(state));
}

void zim_State::Pop() {
    if (Stack().empty()) return;
    // Moved out before pop_back destroys the stored record; the copy also keeps the font reference
    // alive until it is set again.
    const zim_State state = std::move(Stack().back());
    Stack().pop_back();
    platform::SetColor(state.gColour[0], state.gColour[1], state.gColour[2]);
    platform::SetClsColor(state.gClsColour[0], state.gClsColour[1], state.gClsColour[2]);
    platform::SetAlpha(state.gAlpha);
    platform::SetOrigin(state.gOrigin[0], state.gOrigin[1]);
    platform::SetViewport(state.gViewport[0], state.gViewport[1], state.gViewport[2], state.gViewport[3]);
    platform::SetBlend(state.gBlend);
    platform::SetImageFont(state.gFont);
    platform::SetRotation(state.gRotation);
    platform::SetScale(state.gXScale, state.gYScale);
}

}  // namespace toolkit
