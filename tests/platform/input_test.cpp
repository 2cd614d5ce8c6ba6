/*
 * Checks the key code table, then feeds made-up keyboard, text, mouse, quit and joystick input
 * through SDL. Events wait in SDL's queue until PollSystem turns them into state, so each case
 * pushes, polls and then queries. Two kinds of answer are kept apart: whether something is down
 * now, which a query leaves alone, and how many presses have come in, which a query resets to
 * zero.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/input.hpp"
#include "platform/key_codes.hpp"
#include "platform/synthetic_events.hpp"

using namespace platform;

namespace {

TEST(KeyCodes, SdlKeysMapToWindowsVirtualKeyCodes) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        int expected;
    };
    // Several keys may share a code, as both Enter keys do with 13, while left and right modifiers
    // have their own. A key with no mapping gives 0.
    const Case cases[] = {
        {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
        {SDL_SCANCODE_UP, SDLK_UP, 38},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8},
        {SDL_SCANCODE_TAB, SDLK_TAB, 9},
        {SDL_SCANCODE_A, SDLK_a, 65},
        {SDL_SCANCODE_Z, SDLK_z, 90},
        {SDL_SCANCODE_0, SDLK_0, 48},
        {SDL_SCANCODE_9, SDLK_9, 57},
        {SDL_SCANCODE_F1, SDLK_F1, 112},
        {SDL_SCANCODE_F12, SDLK_F12, 123},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 160},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 161},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 162},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 163},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
        {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
        {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111},
        {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 106},
        {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 33},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 34},
        {SDL_SCANCODE_END, SDLK_END, 35},
        {SDL_SCANCODE_HOME, SDLK_HOME, 36},
        {SDL_SCANCODE_INSERT, SDLK_INSERT, 45},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
        {SDL_SCANCODE_MINUS, SDLK_MINUS, 189},
        {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 192},
        // Letters follow the layout: the key beside Tab on a French keyboard types A.
        {SDL_SCANCODE_Q, SDLK_a, 65},
        {SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeFor(c.scancode, c.keycode), c.expected) << SDL_GetScancodeName(c.scancode);
}

// Gives each test empty queues and counters, and helpers that push events. Nothing pushed is
// visible to the queries until the test calls PollSystem.
class Events : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        // Polling comes first so that leftover events are turned into state and then flushed; the
        // other way round they would count in the test. The last call discards a pending close
        // request, since reading it clears it. Keys still held stay down, because FlushKeys does
        // not release them.
        PollSystem();
        FlushKeys();
        FlushMouse();
        WindowCloseRequested();
    }

    static void Key(SDL_Scancode scancode, SDL_Keycode keycode, bool down) {
        PushKeyEvent(scancode, keycode, down);
    }
    static void Text(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // SDL's text field has a fixed size. Copying one byte less than that into the zeroed event
        // keeps the text terminated.
        std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }
    static void Button(Uint8 button, bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
};

TEST_F(Events, HitsCountPressesSinceTheLastTest) {
    for (int i = 0; i < 2; ++i) {
        Key(SDL_SCANCODE_A, SDLK_a, true);
        Key(SDL_SCANCODE_A, SDLK_a, false);
    }
    Key(SDL_SCANCODE_SPACE, SDLK_SPACE, true);
    Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true);
    Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true);  // the system's repeat of a held key
    PollSystem();
    EXPECT_EQ(KeyHit(KEY_A), 2);
    // Two presses without a release between them count as one hit, whereas A was released in
    // between and counts twice.
    EXPECT_EQ(KeyHit(KEY_ESCAPE), 1);
    EXPECT_EQ(KeyHit(KEY_A), 0);  // the test reset it
    EXPECT_FALSE(KeyDown(KEY_A));
    EXPECT_TRUE(KeyDown(KEY_SPACE));
    FlushKeys();
    EXPECT_EQ(KeyHit(KEY_SPACE), 0);  // and so did the flush
    EXPECT_TRUE(KeyDown(KEY_SPACE));
    // Codes outside the table, above or below, answer as not pressed.
    EXPECT_FALSE(KeyDown(300));
    EXPECT_EQ(KeyHit(-1), 0);
}

TEST_F(Events, NeutralModifierFollowsEitherSide) {
    Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true);
    PollSystem();
    EXPECT_TRUE(KeyDown(KEY_LSHIFT));
    EXPECT_TRUE(KeyDown(KEY_SHIFT));
    Key(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, true);
    Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, false);
    PollSystem();
    EXPECT_FALSE(KeyDown(KEY_LSHIFT));
    EXPECT_TRUE(KeyDown(KEY_SHIFT));  // the right one still holds it
    Key(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, false);
    PollSystem();
    EXPECT_FALSE(KeyDown(KEY_SHIFT));
    // Each side's press adds a hit to the neutral key, even while the other side is held. Releases
    // add none.
    EXPECT_EQ(KeyHit(KEY_SHIFT), 2);
    EXPECT_FALSE(KeyDown(KEY_CONTROL));
}

TEST_F(Events, TypedCharactersQueueAsCodePointsAndFlushWithTheKeys) {
    Text("a\xc3\xa9");  // a, e acute
    PollSystem();
    EXPECT_EQ(GetChar(), 'a');
    // The two bytes c3 a9 are one character: 3 * 64 + 41 = 233, which is 0xe9.
    EXPECT_EQ(GetChar(), 0xe9);
    EXPECT_EQ(GetChar(), 0);

    // 300 characters are sent, more than the queue holds. The loop below also empties it, so the
    // last part starts clean.
    for (int i = 0; i < 30; ++i) Text("0123456789");
    PollSystem();
    int queued = 0;
    while (GetChar() != 0) ++queued;
    EXPECT_EQ(queued, 256);  // the queue is bounded

    Text("xyz");
    PollSystem();
    FlushKeys();
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(Events, MouseButtonsWheelAndCloseRequests) {
    Button(SDL_BUTTON_LEFT, true, 12, 34);
    Button(SDL_BUTTON_RIGHT, true, 12, 34);
    Button(SDL_BUTTON_RIGHT, false, 13, 35);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    SDL_PushEvent(&wheel);
    SDL_PushEvent(&wheel);
    PollSystem();
    // The position comes from the button events themselves; the last one was the release at (13,
    // 35).
    EXPECT_EQ(MouseX(), 13);
    EXPECT_EQ(MouseY(), 35);
    EXPECT_TRUE(MouseDown(1));
    // Button 2 is the right one here, although SDL numbers it 3.
    EXPECT_FALSE(MouseDown(2));
    EXPECT_EQ(MouseHit(2), 1);
    EXPECT_EQ(MouseHit(2), 0);
    // Wheel steps add up over events: 2 + 2.
    EXPECT_EQ(MouseZ(), 4);
    FlushMouse();
    EXPECT_EQ(MouseHit(1), 0);
    // The flush drops counted hits but not the held state.
    EXPECT_TRUE(MouseDown(1));

    EXPECT_FALSE(WindowCloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    PollSystem();
    EXPECT_TRUE(WindowCloseRequested());
    EXPECT_FALSE(WindowCloseRequested());  // once per request
}

TEST_F(Events, JoystickAxesRestAtZeroAndTheHatTurnsClockwise) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    EXPECT_EQ(JoyCount(), 0);
    EXPECT_EQ(JoyHat(), -1.0f);
    EXPECT_FALSE(JoyDown(0));

    // A virtual device with 5 axes, 32 buttons and 1 hat, so no hardware is needed.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 5, 32, 1);
    ASSERT_GE(index, 0);
    SDL_Joystick* device = SDL_JoystickOpen(index);
    ASSERT_NE(device, nullptr);
    // Set before the first poll sees the device, so -32768 is taken as this axis's rest position.
    // Axis 0 also starts away from zero, yet must read 16384 / 32768 = 0.5 and not be taken as
    // resting there.
    SDL_JoystickSetVirtualAxis(device, 2, -32768);  // a trigger at rest
    SDL_JoystickSetVirtualAxis(device, 0, 16384);
    SDL_JoystickSetVirtualHat(device, 0, SDL_HAT_RIGHTDOWN);
    SDL_JoystickSetVirtualButton(device, 5, SDL_PRESSED);
    PollSystem();
    EXPECT_EQ(JoyCount(), 1);
    EXPECT_NEAR(JoyX(), 0.5f, 0.01f);
    EXPECT_NEAR(JoyZ(), 0.0f, 0.01f);  // calibrated: the trigger rests at 0
    // The hat is a fraction of a clockwise turn from up: right-down is 135 / 360 = 0.375 and
    // left-up, below, 315 / 360 = 0.875. Without a joystick it is -1.
    EXPECT_FLOAT_EQ(JoyHat(), 0.375f);
    EXPECT_TRUE(JoyDown(5));
    EXPECT_FALSE(JoyDown(4));
    EXPECT_EQ(JoyHit(5), 1);
    EXPECT_EQ(JoyHit(5), 0);
    EXPECT_EQ(JoyX(1), 0.0f);  // only port 0 exists

    SDL_JoystickSetVirtualAxis(device, 2, 32767);
    SDL_JoystickSetVirtualAxis(device, 0, -32768);
    SDL_JoystickSetVirtualHat(device, 0, SDL_HAT_LEFTUP);
    PollSystem();
    // With rest at -32768, the full travel of the trigger maps to 0 to 1.
    EXPECT_NEAR(JoyZ(), 1.0f, 0.01f);
    EXPECT_NEAR(JoyX(), -1.0f, 0.001f);
    EXPECT_FLOAT_EQ(JoyHat(), 0.875f);

    SDL_JoystickClose(device);
    // Removes the device again, because this test starts by expecting no joystick.
    SDL_JoystickDetachVirtual(index);
}

}  // namespace
