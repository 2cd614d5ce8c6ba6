/*
 * Binds the left control to three key codes in turn and expects the locale text of the matching
 * key entry. The key names are filled before the first lookup, and the saved keys are put back
 * because the options are shared.
 */
#include <gtest/gtest.h>

#include "core/app_state.hpp"
#include "core/game_interface_fixture.hpp"
#include "core/key_names.hpp"
#include "frontend/interface_wiring.hpp"
#include "race/controls.hpp"

namespace {

using ControlNames = GameInterfaceTest;

TEST_F(ControlNames, AKeyControlShowsTheNameOfItsKey) {
    frontend::WireStartup();
    core::FillKeyNames();
    const auto saved = core::Options().ControlKeys;
    struct Case {
        int code;
        const char* key;
    };
    for (const Case c : {Case{189, "key_Minus"}, Case{109, "key_Numpad-"}, Case{65, "key_A"}}) {
        core::Options().ControlKeys[race::kControlLeft] = c.code;
        const std::string name = race::GetControlName(race::kControlLeft);
        EXPECT_FALSE(name.empty()) << c.code;
        EXPECT_EQ(name, support::GetLocaleText(c.key)) << c.code;
    }
    core::Options().ControlKeys = saved;
}

}  // namespace
