// The toolkit pass: draw everything, then update from the top layer down.
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "toolkit/draw_state_stack.hpp"
#include "toolkit/gadget.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/gui_state.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"

namespace toolkit {

namespace {

template <class T>
void RenderAll(const std::vector<T*>& list) {
    const std::vector<T*> members = list;
    for (T* member : members) member->Render(0, 0);
}

// The last registered or opened is on top, so it gets the mouse first.
template <class T>
void UpdateTopmostFirst(const std::vector<T*>& list) {
    const std::vector<T*> members = list;
    for (auto member = members.rbegin(); member != members.rend(); ++member) (*member)->Update(0, 0);
}

// A gadget keeps the mouse only while the pass still reaches it; otherwise
// (hidden with a parent, its pop-up closed, the screen changed, a pop-up
// opened over it) it would block the interface for good.
void ReleaseUnreachedHold() {
    GUIState& state = TheGUI();
    if (state.active_gadget != nullptr && !state.active_gadget_updated) state.active_gadget->LoseHold();
}

}  // namespace

void zim_GUI::RenderExtra() {
    RenderAll(TheGUI().extras);
}
void zim_GUI::RenderPopUps() {
    RenderAll(TheGUI().popups);
}
void zim_GUI::UpdatePopUps() {
    UpdateTopmostFirst(TheGUI().popups);
}

int zim_GUI::UpdateExtra() {
    UpdateTopmostFirst(TheGUI().extras);
    int visible = 0;
    for (const zim_TGadget* extra : TheGUI().extras) visible += extra->gHidden ? 0 : 1;
    return visible;
}

void zim_GUI::Refresh() {
    GUIState& state = TheGUI();
    zim_State::Push();
    state.mouse_over = nullptr;
    state.focus_panel = nullptr;
    state.cursor_kind = 0;
    state.active_gadget_updated = false;

    if (state.current_screen != nullptr) state.current_screen->Render();
    RenderPopUps();
    RenderExtra();

    const int visible_extras = UpdateExtra();
    UpdatePopUps();
    if (state.popups.empty() && visible_extras == 0 && state.current_screen != nullptr)
        state.current_screen->Update();
    ReleaseUnreachedHold();

    DrawCursor();
    zim_State::Pop();
}

void zim_GUI::DrawCursor() {
    GUIState& state = TheGUI();
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1.0f);
    const int mx = platform::MouseX(), my = platform::MouseY();
    int x = 0, y = 0;
    switch (state.cursor_kind) {
        case 0:
            x = mx, y = my;
            break;
        case 1:
        case 2:
            x = mx - 5, y = my;
            break;
        case 3:
            x = mx - 4, y = my - 9;
            break;
        default:
            break;
    }
    if (state.system_pointer == 0 || state.cursor_kind != 0 || state.resolution_flag == 0) {
        platform::HideMouse();
        if (state.cursor_kind >= 0 && state.cursor_kind < 4)
            platform::DrawImage(state.cursor_images[state.cursor_kind], float(x), float(y));
    } else {
        platform::ShowMouse();
    }
}

}  // namespace toolkit
