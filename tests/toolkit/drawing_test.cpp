// What the pass draws: the nine-part skin geometry, clipping of children,
// and passes over missing or undersized skin pictures.
#include "gui_fixture.hpp"
#include "platform/draw.hpp"
#include "toolkit/canvas.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/progress_bar.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/viewport.hpp"

using namespace toolkit;

namespace {

// Part p of the skin gets colour 0x10 * (p + 1) in red, p * 20 in green.
std::uint32_t PartColour(int part) {
    // Red runs from 0x10 to 0x90 and blue stays at 200, so the nine parts differ from one another
    // and from the black a frame is cleared to.
    return platform::MakeArgb(0x10 * (part + 1), part * 20, 200);
}

class DrawingTest : public GuiTest {
  protected:
    // The base set-up comes first because it clears the toolkit and writes the plain skin. The
    // nine-part pictures then overwrite two of its files, and the second load makes the toolkit
    // take them up.
    void SetUp() override {
        GuiTest::SetUp();
        platform::Pixmap skin(15, 15);
        // Each part is a 5 by 5 square, numbered row by row: pixel (12, 7) is in part 1 * 3 + 2 =
        // 5.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) skin.WritePixel(x, y, PartColour((y / 5) * 3 + x / 5));
        png_fixture::Save(skin, skin_ / "graphics/panel.png");
        png_fixture::Save(skin, skin_ / "graphics/progress.png");
        zim_LoadSkin(skin_.path());
        screen = zim_CreateScreen("draw", "tests");
        zim_SetScreen(screen, 0);
    }

    zim_TPanel* ShownPanel(int x, int y, int w, int h) {
        zim_TPanel* panel = zim_CreatePanel("pan_draw", x, y, w, h, nullptr);
        screen->AddPanel(panel);
        return panel;
    }

    zim_TScreen* screen = nullptr;
};

// The 40 by 30 panel keeps 5-pixel corners, so its centre covers columns 105 to 134 and rows 105
// to 124. The probes sit on both sides of these limits: (134, 124) is still centre, (135, 125) is
// already the last corner.
TEST_F(DrawingTest, NinePartSkinKeepsCornersAndStretchesEdgesAndCentre) {
    ShownPanel(100, 100, 40, 30);
    Frame();
    struct Probe {
        int x, y, part;
    } probes[] = {{100, 100, 0}, {104, 104, 0}, {120, 100, 1}, {135, 100, 2}, {139, 104, 2},
                  {100, 115, 3}, {120, 115, 4}, {139, 115, 5}, {100, 129, 6}, {120, 129, 7},
                  {139, 129, 8}, {135, 125, 8}, {105, 105, 4}, {134, 124, 4}};
    for (const Probe& p : probes)
        EXPECT_EQ(Pixel(p.x, p.y), PartColour(p.part) & 0xffffff) << p.x << "," << p.y;
    EXPECT_EQ(Pixel(140, 115), 0u);
}

TEST_F(DrawingTest, PanelWithoutBorderStretchesTheCentreAndWithoutBackgroundDrawsNothing) {
    zim_TPanel* panel = ShownPanel(100, 100, 40, 30);
    panel->BorderOff();
    Frame();
    EXPECT_EQ(Pixel(100, 100), PartColour(4) & 0xffffff);
    EXPECT_EQ(Pixel(139, 129), PartColour(4) & 0xffffff);
    panel->BackgroundOff();
    Frame();
    EXPECT_EQ(Pixel(120, 115), 0u);
}

TEST_F(DrawingTest, ChildIsClippedToItsParentInsetByTwoPixels) {
    zim_TPanel* parent = ShownPanel(100, 100, 100, 100);
    // Hides the parent's own skin, so that a coloured pixel can come only from the child.
    parent->BackgroundOff();
    zim_TPanel* child = zim_CreatePanel("pan_child", 50, 50, 100, 100, parent);
    child->BorderOff();
    Frame();
    EXPECT_NE(Pixel(150, 150), 0u);
    // The parent covers 100 to 199 and the inset leaves 102 to 197. The child would reach 249, so
    // 197 is the last pixel drawn in either direction.
    EXPECT_NE(Pixel(197, 197), 0u);
    EXPECT_EQ(Pixel(198, 197), 0u);
    EXPECT_EQ(Pixel(197, 198), 0u);
    // Without boundaries the clip is the parent's own rectangle.
    parent->gRenderBoundaries = 0;
    Frame();
    EXPECT_NE(Pixel(199, 199), 0u);
    EXPECT_EQ(Pixel(200, 199), 0u);
}

TEST_F(DrawingTest, ClippingOnlyNarrowsTheViewportInForce) {
    struct Case {
        int x, y, w, h;
        int want[4];
    } cases[] = {{-10, 20, 50, 30, {0, 20, 40, 30}},
                 {790, 590, 50, 50, {790, 590, 10, 10}},
                 {900, 0, 10, 10, {800, 0, 0, 10}},
                 {100, 100, 20, 20, {100, 100, 20, 20}}};
    for (const Case& c : cases) {
        // Clipping narrows what is in force, so each case has to start from the full area again.
        // The first one then loses ten columns at the left, 50 - 10 = 40, and the one at 900 ends
        // up at 800 with width 0.
        platform::SetViewport(0, 0, 800, 600);
        SetViewportClipped(c.x, c.y, c.w, c.h);
        int got[4];
        platform::GetViewport(got[0], got[1], got[2], got[3]);
        EXPECT_EQ(std::vector<int>(got, got + 4), std::vector<int>(c.want, c.want + 4)) << c.x << "," << c.y;
    }
}

TEST_F(DrawingTest, ProgressBarFillsItsShareOfTheInnerWidth) {
    zim_TPanel* panel = ShownPanel(0, 0, 800, 600);
    panel->BackgroundOff();
    zim_TProgressBar* bar = zim_CreateProgressBar("prg_fuel", "", 100, 100, 110, 20, panel);
    bar->SetColour(0, 0, 255, 1, 0);
    struct Case {
        int value, stored, fill;
    } cases[] = {{50, 50, 50}, {150, 100, 100}, {-5, 0, 0}};
    // The border takes 5 pixels on each side, leaving 100 of the 110 for the fill, from x = 105.
    // Value 50 therefore fills 105 to 154, and 155 is the first pixel without the tint. Values
    // outside 0 to 100 are stored as the nearer limit.
    for (const Case& c : cases) {
        bar->SetValue(c.value);
        EXPECT_EQ(bar->GetValue(), c.stored);
        Frame();
        // The fill is tinted blue; the rest of the inside keeps the skin's centre colour.
        if (c.fill > 0) {
            EXPECT_EQ(Pixel(105 + c.fill - 1, 110) & 0xff0000, 0u) << c.value;
        }
        if (c.fill < 100) {
            EXPECT_NE(Pixel(105 + c.fill, 110) & 0xff0000, 0u) << c.value;
        }
    }
    const auto events = DrainEvents();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[2].data, 0);
}

TEST_F(DrawingTest, CanvasDrawsInItsOwnCoordinatesAndReportsPressPositions) {
    zim_TPanel* panel = ShownPanel(0, 0, 800, 600);
    panel->BackgroundOff();
    zim_TCanvas* canvas = zim_CreateCanvas("cnv_chart", 200, 150, 100, 80, panel);
    canvas->SetColour(0, 80, 0);
    canvas->SetEvents(1);
    int calls = 0;
    // The callback holds a reference to the local counter, so no frame may draw this canvas after
    // the test body ends. Its rectangle spans 190 to 219 on the screen, of which only the part
    // from 200 on shows.
    canvas->SetDraw([&calls] {
        ++calls;
        platform::SetColor(255, 0, 0);
        platform::DrawRect(-10, 10, 30, 5);  // overhangs the canvas's left edge
    });
    MoveMouse(230, 170);
    Press();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Pixel(205, 162), 0xff0000u);
    EXPECT_EQ(Pixel(199, 162), 0u);
    EXPECT_EQ(Pixel(250, 200), 0x005000u);
    const auto events = DrainActions();
    ASSERT_EQ(Ids(events), (std::vector<int>{EVENT_GADGET_ACTION, EVENT_GADGET_SELECT}));
    // 230 - 200 and 170 - 150: the position is counted from the canvas's corner.
    EXPECT_EQ(events[0].x, 30);
    EXPECT_EQ(events[0].y, 20);
}

TEST_F(DrawingTest, MissingOrUndersizedSkinPicturesDrawNothingAndNeverCrash) {
    TempFolder empty_skin;
    zim_LoadSkin(empty_skin.path());
    ShownPanel(100, 100, 40, 30);
    EXPECT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(Pixel(120, 115), 0u);

    std::filesystem::create_directories(empty_skin / "graphics");
    // Three by three pixels fill only part of the first 5 by 5 corner, so the centre is taken from
    // an area the picture does not have.
    png_fixture::SaveFilled(empty_skin / "graphics/panel.png", 3, 3, 0xffffffff);
    zim_LoadSkin(empty_skin.path());
    Frame();
    EXPECT_EQ(Pixel(100, 100), 0xffffffu);  // the pixels the picture has
    EXPECT_EQ(Pixel(120, 115), 0u);         // the transparent rest
}

}  // namespace
