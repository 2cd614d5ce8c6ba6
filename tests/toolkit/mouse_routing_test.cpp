// Who takes the mouse: the topmost, innermost gadget; held gadgets keep it
// until the release; pop-ups and drop-downs are modal.
#include "gui_fixture.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"

using namespace toolkit;

namespace {

// The fixture puts one visible panel at (100, 100), sized 300 by 200, on the current screen.
// Gadgets given that panel as parent are placed relative to its corner, so the tests add 100 to
// both coordinates to aim the mouse: a button at (10, 10) starts at (110, 110) on the screen.
// MoveMouse, Press and Release take effect in the next Frame, and that is why each step of a
// gesture is followed by one before the state is checked.
class MouseRoutingTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        screen = zim_CreateScreen("main", "menus");
        panel = zim_CreatePanel("pan_main", 100, 100, 300, 200, nullptr);
        screen->AddPanel(panel);
        zim_SetScreen(screen, 0);
    }

    zim_TScreen* screen = nullptr;
    zim_TPanel* panel = nullptr;
};

TEST_F(MouseRoutingTest, TopmostChildTakesThePressAndTheReleaseOutsideReachesIt) {
    zim_TButton* below = zim_CreateButton("btn_below", "Below", 10, 10, 100, 30, panel);
    zim_TButton* above = zim_CreateButton("btn_above", "Above", 20, 15, 100, 30, panel);
    // In screen coordinates the first button covers x 110 to 210 and y 110 to 140, the second x
    // 120 to 220 and y 115 to 145. The point (150, 130) lies in both, so the choice rests on
    // stacking: the child created later is on top.
    MoveMouse(150, 130);  // over both buttons
    Press();
    Frame();
    EXPECT_TRUE(zim_GUI::IsActiveGadget(above));
    EXPECT_EQ(below->gState, zim_TGadget::IDLE_STATE);

    MoveMouse(700, 500);  // off the panel altogether
    Frame();
    Release();
    Frame();
    EXPECT_EQ(zim_GUI::HeldGadget(), nullptr);
    const auto events = DrainActions();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().id, EVENT_GADGET_SELECT);
    EXPECT_EQ(events.back().source, "btn_above");
    // No event may come from the lower button, neither at the press nor when the release lands on
    // empty screen.
    for (const SeenEvent& event : events) EXPECT_EQ(event.source, "btn_above");
}

TEST_F(MouseRoutingTest, OneMouseOverPerPassFromTheInnermostGadget) {
    zim_CreateButton("btn_ok", "OK", 10, 10, 100, 30, panel);
    MoveMouse(130, 125);
    Frames(3);
    const auto events = DrainEvents();
    ASSERT_EQ(events.size(), 3u);
    for (const SeenEvent& event : events) {
        EXPECT_EQ(event.id, EVENT_MOUSE_OVER);
        // The caption is updated before its button, so it claims the event.
        EXPECT_EQ(event.source, "btn_ok:Label");
        // Coordinates are relative to the gadget's corner, not to the panel or the screen: 130 -
        // 100 - 10 = 20 and 125 - 100 - 10 = 15.
        EXPECT_EQ(event.x, 20);
        EXPECT_EQ(event.y, 15);
    }
}

TEST_F(MouseRoutingTest, PressHeldInNestedPanelGetsItsRelease) {
    zim_TPanel* inner = zim_CreatePanel("pan_inner", 10, 10, 200, 100, panel);
    zim_TButton* button = zim_CreateButton("btn_inner", "Inner", 10, 10, 80, 30, inner);
    // Offsets add up through both panels: 100 + 10 + 10 puts the button's corner at (120, 120), so
    // (140, 140) is inside it.
    MoveMouse(140, 140);
    Press();
    Frames(2);
    ASSERT_TRUE(zim_GUI::IsActiveGadget(button));
    MoveMouse(600, 500);
    Release();
    Frame();
    EXPECT_EQ(zim_GUI::HeldGadget(), nullptr);
    // The two frames with the button down give one action each. The move and the release share the
    // third frame, which gives the select although the pointer is already outside both panels.
    EXPECT_EQ(Ids(DrainActions()),
              (std::vector<int>{EVENT_GADGET_ACTION, EVENT_GADGET_ACTION, EVENT_GADGET_SELECT}));
}

TEST_F(MouseRoutingTest, HiddenGadgetStillSeesTheReleaseOfItsPress) {
    zim_TButton* button = zim_CreateButton("btn_hide", "Hide", 10, 10, 80, 30, panel);
    MoveMouse(130, 120);
    Press();
    Frame();
    // Hiding comes between the press and its release while the button holds the mouse. The hold
    // must survive it, or the release would reach nobody and the expected select would be lost.
    button->Hide();
    Release();
    Frame();
    EXPECT_EQ(zim_GUI::HeldGadget(), nullptr);
    EXPECT_EQ(Ids(DrainActions()), (std::vector<int>{EVENT_GADGET_ACTION, EVENT_HIDE, EVENT_GADGET_SELECT}));
    // Hidden, it takes no further press.
    Press();
    Frame();
    EXPECT_TRUE(DrainActions().empty());
}

TEST_F(MouseRoutingTest, GadgetWhosePanelIsHiddenLetsGoOfTheMouse) {
    zim_TButton* button = zim_CreateButton("btn_gone", "Gone", 10, 10, 80, 30, panel);
    zim_TPanel* other = zim_CreatePanel("pan_other", 500, 100, 200, 100, nullptr);
    zim_TButton* other_button = zim_CreateButton("btn_other", "Other", 10, 10, 80, 30, other);
    screen->AddPanel(other);
    MoveMouse(130, 120);
    Press();
    Frame();
    ASSERT_TRUE(zim_GUI::IsActiveGadget(button));
    panel->Hide();
    // This frame runs with the mouse button still down and the panel hidden. Unlike a gadget that
    // is hidden itself, one whose parent disappears is not required to report anything here; what
    // counts is that no hold is left to block the other panel.
    Frame();
    Release();
    Frame();
    EXPECT_EQ(zim_GUI::HeldGadget(), nullptr);
    // The second panel starts at x 500, so its button covers x 510 to 590 and y 110 to 140. A
    // stale hold on the first button would keep this press from making it active.
    MoveMouse(530, 120);
    Press();
    Frame();
    EXPECT_TRUE(zim_GUI::IsActiveGadget(other_button));
}

TEST_F(MouseRoutingTest, LabelUnderThePointerDoesNotEndAnotherGadgetsHold) {
    zim_TLabel* label = zim_CreateLabel("lbl_over", "Over", 0, 0, 300, 200, 0, 0, panel);
    zim_TButton* button = zim_CreateButton("btn_under", "Under", 10, 10, 80, 30, panel);
    // Children later in the list lie on top. Creation order would have put the button above the
    // label, so the list is written by hand to turn that round; the label covers the whole 300 by
    // 200 panel.
    panel->gChildren = {button, label};  // the label lies on top
    MoveMouse(130, 120);
    Press();
    Frame();
    ASSERT_TRUE(zim_GUI::IsActiveGadget(button));
    // The label does react to the press, yet it does not become the active gadget. Both facts are
    // needed for the case: two gadgets see the release, and one of them holds the mouse.
    ASSERT_EQ(label->gState, zim_TGadget::MOUSEDOWN_STATE);
    Release();
    Frame();
    // The label saw its release first, but the button still gets its own.
    EXPECT_EQ(Ids(DrainActions()), (std::vector<int>{EVENT_GADGET_ACTION, EVENT_GADGET_SELECT}));
}

TEST_F(MouseRoutingTest, PopUpIsModalUntilClosed) {
    zim_TButton* behind = zim_CreateButton("btn_behind", "Behind", 10, 10, 80, 30, panel);
    // The panel's name has a capital P while the open and close calls use a small one, so this
    // also covers the lookup ignoring case.
    zim_TPanel* popup = zim_CreatePanel("pan_Popup", 300, 250, 200, 100, nullptr);
    zim_CreateButton("btn_popup", "Pop", 10, 10, 80, 30, popup);
    zim_OpenPopUp("pan_popup");

    MoveMouse(130, 120);
    Press();
    Frame();
    Release();
    Frame();
    // The click at (130, 120) is on the button behind and well away from the pop-up, which starts
    // at (300, 250). It is swallowed rather than passed through to the screen.
    EXPECT_TRUE(DrainActions().empty());
    EXPECT_EQ(behind->gState, zim_TGadget::IDLE_STATE);

    MoveMouse(330, 270);
    Press();
    Frame();
    Release();
    Frame();
    const auto popup_events = DrainActions();
    ASSERT_FALSE(popup_events.empty());
    EXPECT_EQ(popup_events.back().source, "btn_popup");

    // Closed by the name it was opened with, in whatever letter case.
    zim_ClosePopUp("pan_popup");
    EXPECT_TRUE(zim_GUI::PopUps().empty());
    MoveMouse(130, 120);
    Press();
    Frame();
    Release();
    Frame();
    const auto screen_events = DrainActions();
    ASSERT_FALSE(screen_events.empty());
    EXPECT_EQ(screen_events.back().source, "btn_behind");
}

TEST_F(MouseRoutingTest, PopUpOpenedTwiceIsClosedByOneCall) {
    zim_CreatePanel("pan_twice", 300, 250, 200, 100, nullptr);
    zim_OpenPopUp("pan_twice");
    zim_OpenPopUp("PAN_TWICE");
    // Opening does not check for duplicates: the same panel is listed twice. Closing must
    // therefore remove every entry with that name, or a leftover one would keep the screen
    // blocked.
    EXPECT_EQ(zim_GUI::PopUps().size(), 2u);
    zim_OpenPopUp("pan_missing");
    EXPECT_EQ(zim_GUI::PopUps().size(), 2u);
    zim_ClosePopUp("pan_twice");
    EXPECT_TRUE(zim_GUI::PopUps().empty());
}

TEST_F(MouseRoutingTest, VisibleExtraStopsTheScreenButNotThePopUps) {
    zim_CreateButton("btn_screen", "Screen", 10, 10, 80, 30, panel);
    zim_TPanel* drop_down = zim_CreatePanel("pan_drop", 600, 400, 100, 100, nullptr);
    // The extra covers (600, 400) to (700, 500), far from the pointer. Its being visible is enough
    // to block the screen's gadgets; the mouse need not be over it.
    zim_GUI::AddExtra(drop_down);
    MoveMouse(130, 120);
    Press();
    Frame();
    EXPECT_EQ(zim_GUI::HeldGadget(), nullptr);
    Release();
    Frame();

    zim_TPanel* popup = zim_CreatePanel("pan_pop", 300, 250, 200, 100, nullptr);
    zim_TButton* popup_button = zim_CreateButton("btn_pop", "Pop", 10, 10, 80, 30, popup);
    zim_OpenPopUp("pan_pop");
    MoveMouse(330, 270);
    Press();
    Frame();
    EXPECT_TRUE(zim_GUI::IsActiveGadget(popup_button));

    // The extra has to be hidden and the pop-up closed before the last press, since either one
    // alone would still keep the mouse from the screen's button.
    drop_down->Hide();
    Release();
    Frame();
    zim_ClosePopUp("pan_pop");
    MoveMouse(130, 120);
    Press();
    Frame();
    EXPECT_NE(zim_GUI::HeldGadget(), nullptr);
}

TEST_F(MouseRoutingTest, PassWithoutAScreenOrWithUnknownScreenIsHarmless) {
    zim_ClearGUI();
    MoveMouse(10, 10);
    Press();
    EXPECT_NO_FATAL_FAILURE(Frames(2));
    zim_SetScreen("no_such_screen", 1);
    EXPECT_EQ(zim_GetScreenName(), "");
    const auto events = DrainEvents();
    // An unknown name still counts as a change of screen: the current screen becomes none and one
    // event is posted, with an empty source and no extra. Code that handles the event has to cope
    // with both being absent.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, EVENT_SET_SCREEN);
    EXPECT_EQ(events[0].source, "");
    EXPECT_FALSE(events[0].extra.has_value());
}

}  // namespace
