// Button event sequences, links, tooltips and picture placement.
#include "toolkit/button.hpp"
#include "gui_fixture.hpp"
#include "toolkit/label.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"

using namespace toolkit;

namespace {

// Puts one panel on the current screen before each test. The panel starts at 0, 0, so button
// positions inside it are also pointer positions.
class ButtonTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        start = zim_CreateScreen("start", "menus");
        panel = zim_CreatePanel("pan_start", 0, 0, 800, 600, nullptr);
        start->AddPanel(panel);
        zim_SetScreen(start, 0);
    }

    zim_TScreen* start = nullptr;
    zim_TPanel* panel = nullptr;
};

TEST_F(ButtonTest, HeldFramesGiveOneActionEachThenOneSelectAndTheLinkSwitchesScreens) {
    zim_TScreen* options = zim_CreateScreen("options", "menus");
    zim_TButton* button = zim_CreateButton("btn_options", "Options", 100, 100, 120, 30, panel);
    // The screen must exist before it is linked by name, and the look-up ignores case: "OPTIONS"
    // finds "options".
    button->SetNameLink("OPTIONS");
    MoveMouse(150, 110);
    Press();
    Frames(3);
    MoveMouse(600, 500);  // dragged off before the release
    Release();
    Frame();

    // Three held frames give three actions. The release gives the one select and then the screen
    // change, even though the pointer has left the button by then.
    const auto events = DrainActions();
    EXPECT_EQ(Ids(events), (std::vector<int>{EVENT_GADGET_ACTION, EVENT_GADGET_ACTION, EVENT_GADGET_ACTION,
                                             EVENT_GADGET_SELECT, EVENT_SET_SCREEN}));
    EXPECT_EQ(events.back().source, "btn_options");
    EXPECT_EQ(ObjectAs<zim_TScreen*>(events.back().extra), options);
    EXPECT_EQ(zim_GetScreenName(), "options");
}

TEST_F(ButtonTest, UnknownLinkNameKeepsTheOldLink) {
    zim_TScreen* options = zim_CreateScreen("options", "menus");
    zim_TButton* button = zim_CreateButton("btn_link", "Link", 100, 100, 120, 30, panel);
    button->SetLink(options);
    button->SetNameLink("nowhere");
    EXPECT_EQ(button->gLink, options);
}

TEST_F(ButtonTest, TooltipOpensToTheLeftNearTheRightEdge) {
    // The box's grey body starts one pixel left of the text; the text
    // starts 22 pixels right of the pointer or ends 10 pixels left of it.
    zim_TButton* button = zim_CreateButton("btn_tip", "Tip", 600, 100, 190, 40, panel);
    button->gTip = "Help";
    // The width is measured in the button's own font, so the expected position does not depend on
    // the font's metrics.
    const int tip_width = TextWidthIn(button->gFont, "Help");
    const std::uint32_t grey = 0xc6c6c6;
    struct Case {
        int mouse_x;
        // Both pointers are over the button, which spans 600 to 790. At 700 the box opens to the
        // right, with its body from 721; at 750 it flips and ends left of the pointer.
        int grey_x;
    } cases[] = {{700, 700 + 22 - 1}, {750, 750 - 10 - tip_width - 1}};
    for (const Case& c : cases) {
        MoveMouse(c.mouse_x, 110);
        Frame();
        EXPECT_EQ(Pixel(c.grey_x, 110 + 12), grey) << "pointer at " << c.mouse_x;
        // Two pixels further left must not be grey, which pins the edge of the box and not just
        // some point inside it.
        EXPECT_NE(Pixel(c.grey_x - 2, 110 + 12), grey) << "pointer at " << c.mouse_x;
    }
}

TEST_F(ButtonTest, PictureButtonTakesThePictureSizeAndCentresIt) {
    png_fixture::SaveFilled(skin_ / "pic.png", 31, 20, 0xff00ff00);
    // A width and height of 0 mean the size of the picture.
    zim_TButton* natural = zim_CreateImageButton("btn_natural", skin_ / "pic.png", 10, 10, 0, 0, panel);
    EXPECT_EQ(natural->gW, 31);
    EXPECT_EQ(natural->gH, 20);
    zim_TButton* wide = zim_CreateImageButton("btn_wide", skin_ / "pic.png", 50, 60, 100, 40, panel);
    // The spare width is 100 - 31 = 69, and its half, 34.5, comes out as 35. The spare height of
    // 20 gives 10.
    EXPECT_EQ(wide->gImgX, 50 + 35);
    EXPECT_EQ(wide->gImgY, 60 + 10);
    // A picture that cannot be loaded still gives a button, with the size asked for and no image.
    zim_TButton* missing = zim_CreateImageButton("btn_missing", skin_ / "none.png", 5, 5, 40, 30, panel);
    EXPECT_EQ(missing->gButtonImage, nullptr);
    EXPECT_EQ(missing->gW, 40);
    // An empty name creates no button at all, so callers must expect a null result.
    EXPECT_EQ(zim_CreateImageButton("", skin_ / "pic.png", 0, 0, 0, 0, panel), nullptr);
}

TEST_F(ButtonTest, RoundButtonTakesPressesInsideItsCircleOnly) {
    png_fixture::SaveFilled(skin_ / "round.png", 20, 20, 0xff0000ff);
    // The position of a round button is its centre, so a picture 20 pixels wide starts at 200 - 10
    // = 190. SetTopLeft takes the corner instead, and 300 puts the centre at 310.
    zim_TButton* round = zim_CreateCircleButton("btn_round", skin_ / "round.png", 200, 200, 10, panel);
    EXPECT_EQ(round->gImgX, 190);
    round->SetTopLeft(300, 300);
    EXPECT_EQ(round->gX, 310);
    // An offset of 8 each way is about 11.3 pixels from the centre, beyond the radius of 10, while
    // 5 each way is about 7.1 and counts as a hit.
    MoveMouse(310 + 8, 310 + 8);  // inside the square, outside the circle
    Press();
    Frame();
    EXPECT_EQ(zim_GUI::HeldGadget(), nullptr);
    // The button must come up before the second press, so that it counts as a new press at the new
    // place.
    Release();
    MoveMouse(310 + 5, 310 + 5);
    Press();
    Frame();
    EXPECT_TRUE(zim_GUI::IsActiveGadget(round));
}

// The caption is a label with its own colour and font. SetFont changes the label's font only, so
// code that measures with gFont still gets the font from creation.
TEST_F(ButtonTest, CaptionFollowsTextColourAndFontButTheButtonKeepsItsFont) {
    zim_AddFont("big", "test_mono.ttf", 20);
    zim_TButton* button = zim_CreateButton("btn_caption", "Go", 0, 0, 100, 30, panel);
    const FontRef own_font = button->gFont;
    button->HexTextColour("FF8000");
    button->SetFont("big");
    EXPECT_EQ(button->gLabel->gTextColour, (Colour{255, 128, 0}));
    EXPECT_EQ(button->gLabel->gFont, zim_GetFont("big"));
    EXPECT_EQ(button->gFont, own_font);
    // The label spans the full width of the button, whatever the length or font of its text.
    EXPECT_EQ(button->gLabel->gW, 100);
}

}  // namespace
