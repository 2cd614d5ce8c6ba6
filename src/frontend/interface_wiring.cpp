#include "frontend/interface_wiring.hpp"

#include "core/app_state.hpp"
#include "core/dispatch.hpp"
#include "core/gadget_handles.hpp"
#include "core/key_names.hpp"
#include "core/menu_loop.hpp"
#include "core/run_game.hpp"
#include "frontend/title_screen.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "race/controls.hpp"
#include "race/particle.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"

namespace frontend {

namespace {

// The option boxes that only set a value; the options screen stores them.
void WireOptionBoxes(core::GadgetHandles& g) {
    const auto tick = [](toolkit::zim_TCheckBox* box, int& option) {
        core::OnValue(box, [box, &option](int&) { option = box->GetState(); });
    };
    core::OptionsState& options = core::Options();
    tick(g.pan_options_chk_radio, options.radio);
    tick(g.pan_options_chk_map, options.map);
    tick(g.pan_options_chk_fuel, options.fuel);
    tick(g.pan_options_chk_damage, options.damage);
    tick(g.pan_options_chk_tyres, options.tyres);
    toolkit::zim_TCheckBox* full = g.pan_options_chk_fullscreen;
    core::OnValue(full, [full](int&) {
        core::App().fullscreen = full->GetState();
        core::SetGraphics(core::App().fullscreen);
    });
}

void EnterEditing(int level) {
    race::TTrack* track = race::Race().CurrentTrack.get();
    if (!track) return;
    if (level > 0) {
        track->editlevel = level;
        platform::FlushMouse();
        race::Race().SelectedTile = 0;
        track->tileset.page = 0;
    } else {
        platform::FlushMouse();
    }
    track->mode = race::kModeEditing;
    platform::ShowMouse();
}

void WireEditorRows(core::GadgetHandles& g) {
    toolkit::zim_TButton* levels[] = {g.pan_editorcontrols_btn_base,    g.pan_editorcontrols_btn_track,
                                      g.pan_editorcontrols_btn_objects, g.pan_editorcontrols_btn_checkp,
                                      g.pan_editorcontrols_btn_racing,  g.pan_editorcontrols_btn_pit,
                                      g.pan_editorcontrols_btn_walls};
    for (int level = 1; level <= 7; ++level) {
        core::OnSelect(levels[level - 1], [level](int&) { EnterEditing(level); });
    }
    core::OnSelect(
        g.pan_editorcontinue_btn_continue, [](int&) { EnterEditing(0); }, true);
}

}  // namespace

void WireStartup() {
    // The controls show a key by the name the start-up put in the table.
    race::SetKeyNameLookup([](int code) {
        const auto& names = core::KeyNames();
        return code >= 0 && code < int(names.size()) ? names[code] : std::string();
    });
    core::StartupHooks& hooks = core::Startup();
    hooks.set_up_particle_image = [] { race::TParticle::SetUpParticleImage(); };
    hooks.create_current_track = [] { race::Race().CurrentTrack = race::TTrack::Create(); };
    hooks.wire_interface = [] { WireInterface(); };
    core::SetTitleScreenSetUp([] { SetUpScreen_Start(); });
}

void WireInterface() {
    core::GadgetHandles& g = core::Gadgets();
    core::SetExitButton(g.btn_ExitGame);
    WireOptionBoxes(g);
    WireEditorRows(g);
}

}  // namespace frontend
