// Slider values from drags, clicks beside the thumb, and what they report.
#include "toolkit/slider.hpp"
#include "gui_fixture.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"

using namespace toolkit;

namespace {

// The panel fills the screen from (0, 0), so slider positions and mouse coordinates are the same
// numbers in these tests.
class SliderTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        zim_TScreen* screen = zim_CreateScreen("sliders", "menus");
        panel = zim_CreatePanel("pan_sliders", 0, 0, 800, 600, nullptr);
        screen->AddPanel(panel);
        zim_SetScreen(screen, 0);
    }

    zim_TPanel* panel = nullptr;
};

TEST_F(SliderTest, PositionGivesTheNearestStepWithATieGoingDown) {
    zim_TSlider* slider = zim_CreateSlider("sld_laps", 100, 100, 114, 1, 0, 10, 1, panel);
    // Seven pixels at either end are kept for half the thumb, so 114 leaves a track of 100. Ten
    // steps over it make 10 pixels each.
    EXPECT_EQ(slider->gSLen, 100);
    EXPECT_FLOAT_EQ(slider->gUnit, 10.0f);
    struct Case {
        int offset, value;
    } cases[] = {{34, 3}, {36, 4}, {35, 3}, {-20, 0}, {500, 10}};
    for (const Case& c : cases) {
        slider->SetPosition(c.offset);
        EXPECT_EQ(slider->GetValue(), c.value) << "offset " << c.offset;
    }
}

TEST_F(SliderTest, CreationReportsTheStartAndEveryDragFrameReportsTwice) {
    zim_TSlider* slider = zim_CreateSlider("sld_volume", 100, 100, 114, 1, 0, 10, 1, panel);
    const auto created = DrainEvents();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].data, 0);

    MoveMouse(slider->gStart + 7, 105);  // on the thumb (the panel is at 0, 0)
    Press();
    Frame();
    MoveMouse(slider->gSX + 34, 105);
    Frame();
    Release();
    Frame();
    const auto events = DrainActions();
    // Four is the total over the press, move and release frames together.
    EXPECT_EQ(events.size(), 4u);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().data, 3);
    EXPECT_EQ(slider->GetValue(), 3);
    // The thumb snaps to its step instead of staying under the pointer: offset 34 gives value 3,
    // drawn at 30. The start is the slider's 100, plus the 7-pixel margin, plus 30, minus half the
    // thumb.
    EXPECT_EQ(slider->gStart, 100 + 7 + 30 - 7);
}

TEST_F(SliderTest, VerticalSliderHasItsEndAtTheTop) {
    zim_TSlider* slider = zim_CreateSlider("sld_v", 300, 100, 114, 0, 1, 5, 1, panel);
    slider->SetPosition(0);
    // Offsets are measured from the top, where a vertical slider has its highest value. The four
    // steps from 1 to 5 take 25 pixels each.
    EXPECT_EQ(slider->GetValue(), 5);
    slider->SetPosition(100);
    EXPECT_EQ(slider->GetValue(), 1);
    EXPECT_EQ(slider->gStart, 100 + 7 + 100 - 7);
}

TEST_F(SliderTest, ClickBesideTheThumbStepsTowardsItOnRelease) {
    zim_TSlider* slider = zim_CreateSlider("sld_v", 300, 100, 114, 0, 1, 5, 1, panel);
    // Value 3 is two steps from the top, so the thumb is centred at 100 + 7 + 50 = 157. That
    // places y 110 above it and y 205 below.
    slider->SetValue(3);
    struct Case {
        int y;
        int value;
    } cases[] = {{110, 4}, {205, 2}};  // above the thumb raises, below lowers
    for (const Case& c : cases) {
        MoveMouse(305, c.y);
        Press();
        Frames(3);
        EXPECT_EQ(slider->GetValue(), 3) << "before the release";
        Release();
        Frame();
        EXPECT_EQ(slider->GetValue(), c.value) << "click at y " << c.y;
        // Both cases start from the middle again; otherwise the second would begin at 4 and end at
        // 3.
        slider->SetValue(3);
    }
}

TEST_F(SliderTest, ReversedRangeAndZeroStepStayUsable) {
    zim_TSlider* reversed = zim_CreateSlider("sld_r", 100, 300, 114, 1, 5, 2, 1, panel);
    // An end below the start is raised to the start, so 5 to 2 becomes 5 to 5 and every position
    // gives 5.
    EXPECT_EQ(reversed->gEndVal, 5);
    reversed->SetPosition(40);
    EXPECT_EQ(reversed->GetValue(), 5);
    zim_TSlider* zero_step = zim_CreateSlider("sld_z", 100, 350, 114, 1, 0, 10, 0, panel);
    zero_step->SetPosition(40);
    EXPECT_EQ(zero_step->GetValue(), 0);
    // With a step of 0 nothing can move: the value stays at the start and the thumb at 100 + 7 + 0
    // - 7.
    EXPECT_EQ(zero_step->gStart, 100);
}

}  // namespace
