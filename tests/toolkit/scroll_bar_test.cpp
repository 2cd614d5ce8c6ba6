// Scroll bar values, bar size, arrows, dragging and the wheel.
#include "list_gadget_fixture.hpp"

using namespace toolkit;

namespace {

using ScrollBarTest = ListGadgetTest;

// With a maximum of 100 and a visible range of 30 the highest value is 70, so 90 is cut to 70. The
// event carries the value after the cut, not the one asked for.
TEST_F(ScrollBarTest, ValuesStayBetweenZeroAndMaximumMinusRange) {
    zim_TScrollBar* bar = zim_CreateScrollBar("scr_values", 100, 100, 200, 0, 100, 30, panel);
    struct Case {
        int set, want;
    } cases[] = {{90, 70}, {-5, 0}, {42, 42}};
    for (const Case& c : cases) {
        DrainEvents();
        bar->SetValue(c.set);
        EXPECT_EQ(bar->GetValue(), c.want);
        const auto events = DrainEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].id, EVENT_GADGET_ACTION);
        EXPECT_EQ(events[0].data, c.want);
    }
    // A visible part larger than the whole leaves nothing to scroll.
    bar->SetRange(500);
    bar->SetValue(10);
    EXPECT_EQ(bar->GetValue(), 0);
    // Maximum and range have a floor of 1, which keeps later divisions by the maximum defined.
    bar->SetMax(0);
    bar->SetRange(-3);
    EXPECT_EQ(bar->GetMax(), 1);
    EXPECT_EQ(bar->GetRange(), 1);
}

TEST_F(ScrollBarTest, BarLengthFollowsTheVisibleShareWithASixPixelMinimum) {
    zim_TScrollBar* bar = zim_CreateScrollBar("scr_length", 100, 100, 200, 0, 1000, 100, panel);
    // The two 15-pixel arrows leave 170 of the 200 pixels as track. Spread over 1000 that is 0.17
    // pixels per unit, and the visible 100 give a bar of 17.
    EXPECT_FLOAT_EQ(bar->gUnit, 0.17f);
    EXPECT_FLOAT_EQ(bar->gLength, 17.0f);
    // The true length would be 10 * 0.17 = 1.7, too small to grab. A range above the maximum, as
    // in the next case, fills the track and no more.
    bar->SetRange(10);
    EXPECT_FLOAT_EQ(bar->gLength, 6.0f);
    bar->SetRange(5000);
    EXPECT_FLOAT_EQ(bar->gLength, 170.0f);
}

TEST_F(ScrollBarTest, ArrowsAndPageStepsActOnceOnRelease) {
    zim_TScrollBar* bar = zim_CreateScrollBar("scr_arrows", 100, 100, 200, 0, 1000, 100, panel);
    bar->SetInc(5);
    bar->SetBigInc(50);
    MoveMouse(107, 292);  // the down arrow
    Press();
    Frames(5);
    EXPECT_EQ(bar->GetValue(), 0) << "nothing while held";
    Release();
    Frame();
    EXPECT_EQ(bar->GetValue(), 5);

    // At value 5 the bar ends near y 133, so y 250 is on the track below it and the big step
    // applies: 5 + 50 = 55.
    MoveMouse(107, 250);  // the track below the bar
    Press();
    Frames(3);
    Release();
    Frame();
    EXPECT_EQ(bar->GetValue(), 55);

    MoveMouse(107, 105);  // the up arrow, released far away
    Press();
    Frame();
    MoveMouse(600, 500);
    Release();
    Frame();
    // The arrow pressed decides the step, not where the release happens: 55 - 5 = 50.
    EXPECT_EQ(bar->GetValue(), 50);
}

TEST_F(ScrollBarTest, DraggingPastEitherEndPinsTheValue) {
    zim_TScrollBar* bar = zim_CreateScrollBar("scr_drag", 100, 100, 200, 0, 1000, 100, panel);
    MoveMouse(107, 120);  // on the bar (it starts at 115, 17 long)
    Press();
    Frame();
    MoveMouse(107, 160);  // 40 pixels on: 40 / 0.17 = 235
    Frame();
    EXPECT_EQ(bar->GetValue(), 235);
    // The bar follows the pointer, 115 + 40 = 155. Recomputing it from the whole value 235 would
    // give 154.95 and make it jitter during a drag.
    EXPECT_FLOAT_EQ(bar->gStart, 155.0f) << "the bar stays where it was dragged";
    MoveMouse(107, 900);
    Frame();
    // The far end is maximum minus range, 1000 - 100.
    EXPECT_EQ(bar->GetValue(), 900);
    MoveMouse(107, 0);
    Frame();
    EXPECT_EQ(bar->GetValue(), 0);
    Release();
    Frame();
}

TEST_F(ScrollBarTest, TheWheelTakesOneSmallStepPerFrameWhateverTheNotches) {
    zim_TScrollBar* bar = zim_CreateScrollBar("scr_wheel", 100, 100, 200, 0, 1000, 100, panel);
    bar->SetInc(7);
    MoveMouse(107, 200);
    Frame();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -3;  // three notches towards the user
    Push(wheel);
    Frame();
    // SDL reports scrolling towards the user as negative, which raises the value. Three notches in
    // one event still add a single step of 7, and the following frame adds nothing.
    EXPECT_EQ(bar->GetValue(), 7);
    Frame();
    EXPECT_EQ(bar->GetValue(), 7);
    wheel.wheel.y = 1;
    Push(wheel);
    Frame();
    EXPECT_EQ(bar->GetValue(), 0);
}

}  // namespace
