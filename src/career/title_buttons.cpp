/*
 * Sets the alpha of four title-screen buttons through the shared gadget handles, pairing handles
 * with values so that one loop applies them.
 */
#include "career/title_buttons.hpp"

#include <utility>

#include "core/gadget_handles.hpp"

namespace career {

void SetTitleButtons(float newGame, float loadGame, float quickRace, float editor) {
    core::GadgetHandles& g = core::Gadgets();
    const std::pair<toolkit::zim_TButton*, float> buttons[] = {{g.pan_start_btn_newgame, newGame},
                                                               {g.pan_start_btn_loadgame, loadGame},
                                                               {g.pan_start_btn_quickrace, quickRace},
                                                               {g.pan_start_btn_editor, editor}};
    for (const auto& [button, alpha] : buttons) {
        // A handle is null when the skin lacks the button or BindGadgets has not run yet.
        if (button) button->gAlpha = alpha;
    }
}

}  // namespace career
