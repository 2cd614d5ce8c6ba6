/*
 * Shows a modal box by running its own frame loop inside the caller until there is an answer.
 * ShowMessageBox lays out the shared gadgets, fills in the text, opens the two pop-ups and then
 * repeats RenderFrame, the key checks and TakeBoxEvents until the result is 0 or 1. The same
 * gadgets serve every box, so the layout is set anew for each. MessageBoxOpen stays 1 from before
 * the layout until the pop-ups are closed.
 */
#include "core/message_box.hpp"

#include "core/app_state.hpp"
#include "core/dispatch.hpp"
#include "core/event_queue.hpp"
#include "core/gadget_handles.hpp"
#include "core/menu_loop.hpp"
#include "core/resources.hpp"
#include "platform/input.hpp"
#include "platform/key_codes.hpp"
#include "support/locale_text.hpp"
#include "toolkit/gui_functions.hpp"

namespace core {

namespace {

void PlaceBox(int type, const std::string& label1, const std::string& label2, int withTextField) {
    GadgetHandles& g = Gadgets();
    const AppState& app = App();
    // The backdrop sticks out 10 pixels on every side: at a screen width of 800 it is 820 wide and
    // runs from -10 to 810.
    if (auto* back = g.pan_messageboxback) {
        back->SetAlpha(0.5f);
        back->SetDimensions(float(app.screenw + 20), float(app.screenh + 20));
        back->PositionGadget(-10, -10);
    }
    toolkit::zim_TPanel* fore = g.pan_messageboxfore;
    if (!fore) return;
    fore->SetAlpha(1.0f);
    // Cut to whole pixels: at a screen width of 800 a box 375 wide goes to 212, not 212.5.
    fore->PositionGadget(float(int(float(app.screenw / 2) - fore->gW / 2)),
                         float(int(float(app.screenh / 2) - fore->gH / 2)));
    if (auto* field = g.pan_messageboxfore_txt_field) withTextField != 0 ? field->Show() : field->Hide();
    toolkit::zim_TButton* first = g.pan_messageboxfore_btn_yes;
    toolkit::zim_TButton* second = g.pan_messageboxfore_btn_no;
    // Undoes the centring that an earlier one-button box gave this shared button.
    if (first) first->PositionGadget(10, float(int(first->gY)));
    if (type == 1 && first && second) {
        first->SetText(label1.empty() ? support::GetLocaleText("Yes") : label1);
        second->SetText(label2.empty() ? support::GetLocaleText("No") : label2);
        first->Show();
        second->Show();
    } else if (type == 0 && first) {
        first->SetText(support::GetLocaleText("OK"));
        first->PositionGadget(float(int(fore->gW / 2 - first->gW / 2)), float(int(first->gY)));
        first->Show();
        if (second) second->Hide();
    }
}

// -1 while the box waits; else the answer.
int TakeBoxEvents(int result) {
    const GadgetHandles& g = Gadgets();
    while (toolkit::zim_CountEvents() > 0) {
        const int id = toolkit::zim_PollEvent();
        if (id == toolkit::EVENT_GADGET_OPEN || id == toolkit::EVENT_GADGET_CLOSE) {
            PlayOnFxChannel(Res().SndOpen);
        } else if (id == toolkit::EVENT_GADGET_SELECT) {
            PlayOnFxChannel(Res().SndClick);
            const toolkit::zim_TGadget* source = toolkit::zim_EventSource();
            // A null source must not match a button handle that is null too.
            if (source && source == g.pan_messageboxfore_btn_yes) result = 1;
            if (source && source == g.pan_messageboxfore_btn_no) result = 0;
        }
    }
    return result;
}

}  // namespace

std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    // An empty placeholder is found at every position, so the loop below would not end.
    if (placeholder.empty()) return text;
    // The search goes on after the inserted text, so a value that itself contains the placeholder
    // is not replaced again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

int ShowMessageBox(const std::string& key, int type, const std::string& item, const std::string& label1,
                   const std::string& label2, const std::string& amount, int withTextField) {
    // Keys hit before the box opened must not answer it.
    platform::FlushKeys();
    App().MessageBoxOpen = 1;
    PlaceBox(type, label1, label2, withTextField);
    const std::string text =
        ReplaceAll(ReplaceAll(support::GetLocaleText(key), "$item", item), "$amount", amount);
    if (auto* label = Gadgets().pan_messageboxfore_lbl_Description) label->SetText(text);
    toolkit::zim_OpenPopUp("pan_messageboxback");
    toolkit::zim_OpenPopUp("pan_messageboxfore");
    int result = -1;
    while (result != 0 && result != 1) {
        RenderFrame();
        // Later checks win: Escape over Enter in the same frame, and a clicked button over both.
        if (platform::KeyHit(platform::KEY_ENTER) > 0) result = 1;
        if (platform::KeyHit(platform::KEY_ESCAPE) > 0) result = 0;
        RefreshTextFieldColours();
        result = TakeBoxEvents(result);
    }
    toolkit::zim_ClosePopUp("pan_messageboxfore");
    toolkit::zim_ClosePopUp("pan_messageboxback");
    // Events left over from the box must not reach the caller's own event handling.
    DiscardEvents();
    App().MessageBoxOpen = 0;
    return result == 1 ? 1 : 0;
}

}  // namespace core
