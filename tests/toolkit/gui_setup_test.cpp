// Fonts, recolouring, centring, pointer helpers and emptying the toolkit.
#include "gui_fixture.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/mouse_helpers.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/progress_bar.hpp"
#include "toolkit/screen.hpp"

using namespace toolkit;

namespace {

using GuiSetupTest = GuiTest;

TEST_F(GuiSetupTest, FirstFontOfANameWinsAndUnknownFontsAreNull) {
    const FontRef first = zim_GetFont("default");
    ASSERT_NE(first, nullptr);
    // Differs from the first font in size and in the case of its name. The same font still comes
    // back, so the name counts as taken and the later call has no effect.
    zim_AddFont("Default", "test_mono.ttf", 11);
    EXPECT_EQ(zim_GetFont("DEFAULT"), first);
    zim_AddFont("broken", "no_such_font.ttf", 11);
    EXPECT_EQ(zim_GetFont("broken"), nullptr);
    zim_TLabel* label = zim_CreateLabel("lbl", "x", 0, 0, 0, 0, 0, 0, nullptr);
    label->SetFont("broken");
    EXPECT_EQ(label->gFont, nullptr);
    // A null font is a valid state for a label: measuring falls back to the default font instead
    // of failing.
    EXPECT_GT(TextWidthIn(label->gFont, "x"), 0);  // measured in the default font it is drawn with
}

TEST_F(GuiSetupTest, SetResolutionMovesOnlyTopLevelPanels) {
    zim_TPanel* top = zim_CreatePanel("pan_top", 10, 20, 100, 100, nullptr);
    zim_TPanel* nested = zim_CreatePanel("pan_nested", 5, 5, 50, 50, top);
    struct Case {
        int width, height, dx, dy;
    } cases[] = {{1024, 768, 112, 84}, {800, 600, 0, 0}, {801, 601, 0, 0}, {640, 480, 0, 0}};
    // Each case starts from the resolution the one before has set. Growing from 800 to 1024 moves
    // the panel by half the difference, 224 / 2 = 112; going back to 800 does not move it. One
    // extra pixel gives 1 / 2 = 0 in whole numbers.
    for (const Case& c : cases) {
        const float x = top->gX, y = top->gY;
        zim_SetResolution(c.width, c.height);
        EXPECT_EQ(top->gX - x, c.dx) << c.width;
        EXPECT_EQ(top->gY - y, c.dy) << c.height;
        EXPECT_EQ(nested->gX, 5);
        EXPECT_EQ(zim_GUI::ScreenWidth(), c.width);
    }
}

TEST_F(GuiSetupTest, SetGUIColoursRecoloursPanelsGadgetsAndExtrasByKind) {
    zim_TPanel* outer = zim_CreatePanel("pan_outer", 0, 0, 100, 100, nullptr);
    zim_TPanel* nested = zim_CreatePanel("pan_nested", 0, 0, 50, 50, outer);
    zim_TButton* button = zim_CreateButton("btn", "B", 0, 0, 20, 20, nested);
    zim_TProgressBar* bar = zim_CreateProgressBar("prg", "", 0, 0, 50, 10, outer);
    // White first, so that the black expected below proves the text colour was replaced. The bar
    // gets fixed colours, not the ones passed in.
    bar->HexTextColour("FFFFFF");
    zim_TPanel* extra = zim_CreatePanel("pan_extra", 0, 0, 10, 10, nullptr);
    zim_GUI::AddExtra(extra);
    // The arguments are the panel, gadget and text colours, then the panels' alpha. The last one
    // has no influence on the colours checked here.
    zim_SetGUIColours("102030", "405060", "708090", 0.5f, "ignored");

    EXPECT_EQ(outer->gColour, (Colour{0x10, 0x20, 0x30}));
    EXPECT_FLOAT_EQ(outer->gAlpha, 0.5f);
    // Recoloured as its parent's child first, then as a panel of the list.
    EXPECT_EQ(nested->gColour, (Colour{0x10, 0x20, 0x30}));
    EXPECT_EQ(button->gColour, (Colour{0x40, 0x50, 0x60}));
    EXPECT_EQ(button->gLabel->gTextColour, (Colour{0x70, 0x80, 0x90}));
    EXPECT_EQ(bar->gColour[0], (Colour{255, 255, 255}));
    EXPECT_EQ(bar->gColour[1], (Colour{255, 0, 0}));
    EXPECT_EQ(bar->gTextColour, (Colour{0, 0, 0}));
    // The extra is registered as a panel too, so its panel colour is replaced.
    EXPECT_EQ(extra->gColour, (Colour{0x40, 0x50, 0x60}));
}

TEST_F(GuiSetupTest, PointerTestsIncludeRectangleEdgesAndExcludeTheCircleRim) {
    struct Case {
        int x, y, in_rect, in_circle;
    } cases[] = {{30, 30, 1, 0}, {31, 30, 0, 0}, {10, 10, 1, 0}, {3, 4, 0, 0}, {2, 4, 0, 1}};
    // The rectangle reaches 10 + 20 = 30 and includes it. The circle needs a distance below its
    // radius: (3, 4) is exactly 5 away and outside, (2, 4) is about 4.47 away and inside.
    for (const Case& c : cases) {
        MoveMouse(c.x, c.y);
        EXPECT_EQ(zim_MouseInRect(10, 10, 20, 20), c.in_rect) << c.x << "," << c.y;
        EXPECT_EQ(zim_MouseInCircle(0, 0, 5), c.in_circle) << c.x << "," << c.y;
    }
}

TEST_F(GuiSetupTest, ClearEmptiesTheListsButGadgetsStayUsable) {
    zim_TScreen* screen = zim_CreateScreen("launcher", "setup");
    zim_TPanel* panel = zim_CreatePanel("pan_settings", 0, 0, 100, 100, nullptr);
    zim_TButton* button = zim_CreateButton("btn_ok", "OK", 0, 0, 50, 20, panel);
    screen->AddPanel(panel);
    zim_SetScreen(screen, 0);
    zim_OpenPopUp("pan_settings");
    MoveMouse(10, 10);
    // The button is never released here, so the toolkit is cleared while it still has a held
    // gadget to forget.
    Press();
    Frame();
    ASSERT_TRUE(zim_GUI::IsActiveGadget(button));

    zim_ClearGUI();
    EXPECT_EQ(zim_GetPanel("pan_settings"), nullptr);
    EXPECT_EQ(zim_GUI::GetScreen("launcher"), nullptr);
    EXPECT_EQ(zim_GUI::CurrentScreen(), nullptr);
    EXPECT_EQ(zim_GUI::HeldGadget(), nullptr);
    EXPECT_TRUE(zim_GUI::PopUps().empty());
    EXPECT_EQ(zim_GetFont("default"), nullptr);
    // Clearing takes gadgets out of the look-ups, yet a pointer kept from before may still be
    // used.
    EXPECT_EQ(button->gName, "btn_ok");
    // A pass must also work with no current screen and no fonts.
    EXPECT_NO_FATAL_FAILURE(Frame());
}

}  // namespace
