// Check boxes, image gadgets and the saved drawing state.
#include "gui_fixture.hpp"
#include "toolkit/check_box.hpp"
#include "toolkit/draw_state_stack.hpp"
#include "toolkit/image_gadget.hpp"
#include "toolkit/mouse_helpers.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"

using namespace toolkit;

namespace {

using SmallGadgetsTest = GuiTest;

TEST_F(SmallGadgetsTest, RightAlignedCheckBoxEndsAtItsX) {
    zim_TCheckBox* box = zim_CreateCheckBox("chk_rain", "Rain", 200, 50, zim_TCheckBox::RIGHT_ALIGN, nullptr);
    const int caption = TextWidthIn(box->gFont, "Rain");
    // For right alignment x is the right edge. The 15-pixel picture ends at 200 and so starts at
    // 185, and the caption sits to its left after a gap of 5. The gadget's own x is then the
    // caption's, so that the clickable area spans both.
    EXPECT_EQ(box->gImgX, 185);
    EXPECT_EQ(box->gCapX, 185 - 5 - caption);
    EXPECT_EQ(box->gX, box->gCapX);
    EXPECT_EQ(box->gW, 15 + 5 + caption);
    EXPECT_EQ(box->gH, 15);
    box->SetAlign(7);  // ignored
    EXPECT_EQ(box->gAlign, zim_TCheckBox::RIGHT_ALIGN);
    // Moving is by an offset and must carry the picture along with the gadget: 185 + 10 = 195.
    box->MoveGadget(10, 0);
    EXPECT_EQ(box->gImgX, 195);
}

TEST_F(SmallGadgetsTest, CheckBoxTogglesOnAReleaseAnywhere) {
    zim_TScreen* screen = zim_CreateScreen("checks", "tests");
    zim_TPanel* panel = zim_CreatePanel("pan_checks", 0, 0, 800, 600, nullptr);
    screen->AddPanel(panel);
    zim_SetScreen(screen, 0);
    zim_TCheckBox* box = zim_CreateCheckBox("chk_map", "Map", 100, 100, zim_TCheckBox::LEFT_ALIGN, panel);
    // The state carries over between the rounds, so the first click sets the mark and the second
    // clears it. One event per click means the press frame reports nothing by itself.
    for (int expected : {1, 0}) {
        MoveMouse(105, 105);
        Press();
        Frame();
        MoveMouse(500, 500);
        Release();
        Frame();
        EXPECT_EQ(box->GetState(), expected);
        const auto events = DrainActions();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].data, expected);
    }
    // Setting the state from code is silent, so a handler may call this without setting itself off
    // again.
    box->SetState(1);
    EXPECT_TRUE(DrainActions().empty());
}

TEST_F(SmallGadgetsTest, ImageAtNaturalSizeIsAlignedInItsFrame) {
    png_fixture::SaveFilled(skin_ / "face.png", 40, 20, 0xffffffff);
    zim_TImage* image = zim_CreateImage("img_face", skin_ / "face.png", 100, 50, 100, 60, 0, nullptr);
    struct Case {
        int x_align, y_align;
        float x, y;
    } cases[] = {{0, 0, 100, 50}, {1, 1, 130, 70}, {2, 2, 160, 90}};
    for (const Case& c : cases) {
        image->SetXAlign(c.x_align);
        image->SetYAlign(c.y_align);
        EXPECT_EQ(image->gX, c.x);
        EXPECT_EQ(image->gY, c.y);
        EXPECT_EQ(image->gW, 40);
    }
    image->SetFit(1);
    EXPECT_EQ(image->gW, 100);
    // A size of 0 keeps the current one, so the height stays 60 while the stretched picture
    // follows the new width.
    image->SetDimensions(120, 0);
    EXPECT_EQ(image->gW, 120);
    EXPECT_EQ(image->gH, 60);
    image->PositionGadget(0, 0);  // the frame decides, not the position
    EXPECT_EQ(image->gX, 100);
}

TEST_F(SmallGadgetsTest, DrawingStateComesBackWholeAfterAPop) {
    platform::SetColor(1, 2, 3);
    platform::SetAlpha(0.25f);
    platform::SetViewport(10, 20, 30, 40);
    platform::SetOrigin(5, 6);
    zim_State::Push();
    platform::SetColor(200, 200, 200);
    platform::SetAlpha(1.0f);
    platform::SetViewport(0, 0, 1, 1);
    platform::SetOrigin(0, 0);
    // Scale was not set before the push, so after the pop it must be back at its default of 1.
    platform::SetScale(2, 2);
    zim_State::Pop();
    const platform::DrawState state = platform::GetDrawState();
    EXPECT_EQ(state.red + state.green + state.blue, 6);
    EXPECT_FLOAT_EQ(state.alpha, 0.25f);
    EXPECT_EQ(state.viewport_x + state.viewport_width, 40);
    EXPECT_FLOAT_EQ(state.origin_x, 5);
    EXPECT_FLOAT_EQ(state.scale_x, 1);
    EXPECT_EQ(zim_RectInViewport(0, 20, 10), 1);  // touches the clip's left edge
    // The clip covers x 10 to 40 and y 20 to 60. A width of 9 ends at 9, one short of it. The
    // origin of 5 is not added: with it the rectangle would reach 14 and count as inside.
    EXPECT_EQ(zim_RectInViewport(0, 20, 9), 0);
    EXPECT_EQ(zim_RectInViewport(15, 70, 5), 0);  // beside it vertically
}

}  // namespace
