// A press and its release that arrive in one poll (xdotool click, a
// touchpad tap, a tapped key) read as held for that frame and released in
// the next: one press, one release, whatever reads them frame by frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input.hpp"
#include "platform/key_codes.hpp"
#include "platform/synthetic_events.hpp"

using namespace platform;

namespace {

class QuickPress : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        // Keys an earlier case of this program may have left held.
        for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_A})
            PushKeyEvent(key, SDL_GetKeyFromScancode(key), false);
        Button(false);
        PollSystem();
        PollSystem();
        FlushKeys();
        FlushMouse();
    }

    static void Button(bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = 40;
        event.button.y = 30;
        SDL_PushEvent(&event);
    }
};

TEST_F(QuickPress, AClickWithinOnePollIsHeldForThatFrameThenReleased) {
    Button(true);
    Button(false);
    PollSystem();
    EXPECT_TRUE(MouseHeld(1));
    EXPECT_FALSE(MouseDown(1));  // the state as it is
    EXPECT_EQ(MouseHit(1), 1);   // one press
    EXPECT_FALSE(MouseHeld(2));
    PollSystem();
    EXPECT_FALSE(MouseHeld(1));
    EXPECT_EQ(MouseHit(1), 0);
    PollSystem();
    EXPECT_FALSE(MouseHeld(1));
}

// The pointer moving on in the same poll does not move the click: both of
// the tap's frames see it where it happened, the frame after sees the
// pointer where it went.
TEST_F(QuickPress, ATapIsSeenWhereItHappenedThoughThePointerMovesOn) {
    Button(true);
    Button(false);  // at (40, 30)
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 200;
    SDL_PushEvent(&motion);
    PollSystem();
    EXPECT_TRUE(MouseHeld(1));
    EXPECT_EQ(MouseX(), 40);
    EXPECT_EQ(MouseY(), 30);
    PollSystem();
    EXPECT_FALSE(MouseHeld(1));
    EXPECT_EQ(MouseX(), 40);
    PollSystem();
    EXPECT_EQ(MouseX(), 300);
    EXPECT_EQ(MouseY(), 200);
}

TEST_F(QuickPress, ATappedKeyIsHeldForThatFrameThenReleased) {
    PushKeyPress(SDL_SCANCODE_ESCAPE);
    PushKeyPress(SDL_SCANCODE_LSHIFT);
    PollSystem();
    EXPECT_TRUE(KeyHeld(KEY_ESCAPE));
    EXPECT_FALSE(KeyDown(KEY_ESCAPE));
    EXPECT_TRUE(KeyHeld(KEY_LSHIFT));
    EXPECT_TRUE(KeyHeld(KEY_SHIFT));  // the neutral code follows its side
    EXPECT_EQ(KeyHit(KEY_ESCAPE), 1);
    PollSystem();
    EXPECT_FALSE(KeyHeld(KEY_ESCAPE));
    EXPECT_FALSE(KeyHeld(KEY_SHIFT));
    EXPECT_EQ(KeyHit(KEY_ESCAPE), 0);
}

TEST_F(QuickPress, AHeldPressIsHeldUntilItsReleaseIsTaken) {
    Button(true);
    PollSystem();
    EXPECT_TRUE(MouseHeld(1));
    PollSystem();
    EXPECT_TRUE(MouseHeld(1));  // no tap: it stays as long as the button
    Button(false);
    PollSystem();
    EXPECT_FALSE(MouseHeld(1));
    EXPECT_EQ(MouseHit(1), 1);
}

TEST_F(QuickPress, AReleaseOfAPressFromAnEarlierPollIsNoTap) {
    PushKeyEvent(SDL_SCANCODE_A, SDLK_a, true);
    PollSystem();
    PushKeyEvent(SDL_SCANCODE_A, SDLK_a, false);
    PollSystem();
    EXPECT_FALSE(KeyHeld(KEY_A));
    EXPECT_EQ(KeyHit(KEY_A), 1);
}

}  // namespace
