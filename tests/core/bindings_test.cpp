#include <gtest/gtest.h>

#include "core/key_names.hpp"
#include "game_interface_fixture.hpp"

namespace {

using Bindings = GameInterfaceTest;

// The skin is a contract: every name path the code looks up must be there
// with the kind the code expects.
TEST_F(Bindings, TheSkinProvidesEveryGadgetTheCodeUses) {
    const core::GadgetHandles& g = core::Gadgets();
#define KORVANTA_EXPECT_BOUND(kind, handle, path) EXPECT_NE(g.handle, nullptr) << path;
    KORVANTA_LOOKED_UP_GADGETS(KORVANTA_EXPECT_BOUND)
#undef KORVANTA_EXPECT_BOUND
#define KORVANTA_EXPECT_PARENTED(handle, name, picture, parent, ...) \
    EXPECT_TRUE(g.handle&& g.handle->gParent == g.parent) << #handle;
    KORVANTA_IMAGE_BUTTONS(KORVANTA_EXPECT_PARENTED)
#undef KORVANTA_EXPECT_PARENTED
    EXPECT_EQ(g.pan_editortrackmap_txt_name->GetText(), "TrackIm_1.png");
}

TEST_F(Bindings, ButtonsCountFromTheRightOfTheirPanel) {
    const core::GadgetHandles& g = core::Gadgets();
    const int width = int(g.pan_navbar->gW);
    EXPECT_EQ(int(g.btn_Play->gX), width - 74);
    EXPECT_EQ(int(g.btn_Practice->gX), width - 116);
    EXPECT_EQ(int(g.btn_Home->gX), 10);
    // The play button carries the home button's name but is its own gadget.
    EXPECT_EQ(g.btn_Play->gName, "btn_Home");
    EXPECT_NE(g.btn_Play, g.btn_Home);
    EXPECT_EQ(int(g.can_Help->gW), int(g.pan_helpfore->gW - 20));
}

TEST_F(Bindings, KeyNamesInTheLanguageOfTheStart) {
    core::FillKeyNames();
    const auto& names = core::KeyNames();
    EXPECT_EQ(names[189], support::GetLocaleText("key_Minus"));
    EXPECT_EQ(names[109], support::GetLocaleText("key_Numpad-"));
    EXPECT_EQ(names[108], names[111]);
    EXPECT_EQ(names[65], support::GetLocaleText("key_A"));
    EXPECT_EQ(names[123], support::GetLocaleText("key_F12"));
    EXPECT_EQ(names[3], "");
    EXPECT_EQ(names.size(), 300u);
    EXPECT_EQ(core::KeyNameMessageKey(96), "key_Numpad0");
}

}  // namespace
