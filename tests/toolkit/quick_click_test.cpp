// A press and its release that arrive in one frame (`xdotool click`, a
// touchpad tap) are one click: the toolkit's pass sees the button held in
// that frame and released in the next. A held press still acts on its
// release.
#include "list_gadget_fixture.hpp"
#include "toolkit/button.hpp"

using namespace toolkit;

namespace {

class QuickClickTest : public ListGadgetTest {
  protected:
    // The press and the release are queued together, so one poll takes both.
    static void TapAt(int x, int y) {
        MoveMouse(x, y);
        Frame();
        for (const bool down : {true, false}) {
            SDL_Event event{};
            event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            Push(event);
        }
        Frames(3);
    }

    static int Count(const std::vector<SeenEvent>& events, int id, const std::string& source) {
        int count = 0;
        for (const SeenEvent& event : events) count += event.id == id && event.source == source ? 1 : 0;
        return count;
    }
};

TEST_F(QuickClickTest, AButtonFiresOnceOnAPressAndReleaseInOneFrame) {
    zim_CreateButton("btn_quick", "Quick", 100, 100, 120, 30, panel);
    DrainEvents();
    TapAt(150, 110);
    const auto events = DrainActions();
    EXPECT_EQ(Count(events, EVENT_GADGET_ACTION, "btn_quick"), 1);
    EXPECT_EQ(Count(events, EVENT_GADGET_SELECT, "btn_quick"), 1);
    // Nothing more comes of it in later frames.
    Frames(3);
    EXPECT_TRUE(DrainActions().empty());
}

TEST_F(QuickClickTest, AComboOpensOnATapAndATapOnAnItemChoosesIt) {
    zim_TComboBox* combo = zim_CreateComboBox("cmb_quick", "Choose", 100, 100, 150, 20, 0, 0, 16, panel);
    combo->AddItem("Alpha", 7, {}, nullptr);
    combo->AddItem("Bravo", 8, {}, nullptr);
    DrainEvents();
    TapAt(150, 110);
    ASSERT_FALSE(combo->gMenu->gHidden);
    DrainEvents();
    TapAt(150, 122 + 5 + 18 + 5);  // Bravo
    EXPECT_EQ(Count(DrainActions(), EVENT_GADGET_SELECT, "cmb_quick"), 1);
    EXPECT_EQ(combo->SelectedText(), "Bravo");
    EXPECT_TRUE(combo->gMenu->gHidden);
}

TEST_F(QuickClickTest, AHeldPressStillFiresOnItsRelease) {
    zim_CreateButton("btn_held", "Held", 100, 100, 120, 30, panel);
    MoveMouse(150, 110);
    Frame();
    DrainEvents();
    Press();
    Frames(3);
    EXPECT_EQ(Count(DrainActions(), EVENT_GADGET_SELECT, "btn_held"), 0);
    Release();
    Frame();
    EXPECT_EQ(Count(DrainActions(), EVENT_GADGET_SELECT, "btn_held"), 1);
}

}  // namespace
