/*
 * Binds codes to controls and checks what the controls module reports for them: names, held state,
 * hits and the answer to a wait. A code of 0 or above in these tables is a key, and a negative one
 * is a joystick button, half of an axis or a hat direction. Input comes from an SDL virtual
 * joystick and pushed key events, and each helper polls the system after its change, so the next
 * reading sees the new state.
 */
#include "race/controls.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include "core/app_state.hpp"
#include "platform/input.hpp"
#include "platform/synthetic_events.hpp"
#include "support/locale_text.hpp"

namespace race {
namespace {

using support::GetLocaleText;

// Writes straight into the shared options, and nothing puts the old code back, so a test binds
// each control before it reads it.
void Bind(int slot, int code) {
    core::Options().ControlKeys[static_cast<std::size_t>(slot)] = code;
}

TEST(ControlNames, EachKindOfCodeHasItsName) {
    SetKeyNameLookup([](int code) { return "key" + std::to_string(code); });
    struct Case {
        int code;
        std::string name;
    };
    // Buttons negate their number, so -3 is button 3. Axes take two codes each from -100 on: -105
    // is (105 - 100) / 2 = 2, the third axis, Z. The codes -99 and -114 lie just outside the axis
    // and hat ranges and must give an empty name.
    const Case cases[] = {
        {32, "key32"},
        {-1, GetLocaleText("tla_JoyButton") + " 1"},
        {-3, GetLocaleText("tla_JoyButton") + " 3"},
        {-100, GetLocaleText("tla_JoyAxis") + " X"},
        {-105, GetLocaleText("tla_JoyAxis") + " Z"},
        {-109, GetLocaleText("tla_JoyAxis") + " U"},
        {-110, GetLocaleText("tla_JoyHat") + " " + GetLocaleText("Up")},
        {-113, GetLocaleText("tla_JoyHat") + " " + GetLocaleText("Left")},
        {-99, ""},
        {-114, ""},
        {-500, ""},
    };
    for (const Case& c : cases) {
        Bind(kControlPause, c.code);
        EXPECT_EQ(GetControlName(kControlPause), c.name) << c.code;
    }
    SetKeyNameLookup(nullptr);
}

// A virtual joystick on port 0, and keys pressed through real system events.
class JoystickControls : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK), 0);
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 5, 32, 1);
        ASSERT_GE(index_, 0);
        device_ = SDL_JoystickOpen(index_);
        ASSERT_NE(device_, nullptr);
        SDL_JoystickSetVirtualAxis(device_, 2, 0);
        platform::PollSystem();
    }
    // The device is closed before it is detached, and the last poll takes in the removal so that
    // it does not reach the next test.
    void TearDown() override {
        SDL_JoystickClose(device_);
        SDL_JoystickDetachVirtual(index_);
        platform::PollSystem();
    }

    void Axis(int axis, float value) {
        SDL_JoystickSetVirtualAxis(device_, axis, static_cast<Sint16>(value * 32767));
        platform::PollSystem();
    }
    void Hat(Uint8 value) {
        SDL_JoystickSetVirtualHat(device_, 0, value);
        platform::PollSystem();
    }
    // SDL counts buttons from 0 but the codes start at -1, so button 2 here is code -3.
    void Button(int button, bool down) {
        SDL_JoystickSetVirtualButton(device_, button, down ? SDL_PRESSED : SDL_RELEASED);
        platform::PollSystem();
    }
    static void Key(SDL_Scancode scancode, SDL_Keycode keycode, bool down) {
        platform::PushKeyEvent(scancode, keycode, down);
        platform::PollSystem();
    }

    int index_ = -1;
    SDL_Joystick* device_ = nullptr;
};

// Codes -100 and -101 are the negative and positive halves of axis 0. The threshold lies between
// 0.39 and 0.42 of full travel.
TEST_F(JoystickControls, AxisDirectionsCountOnlyBeyondTheThreshold) {
    Bind(kControlRight, -101);
    Bind(kControlLeft, -100);
    Axis(0, 0.39f);
    EXPECT_EQ(ControlDown(kControlRight), 0);
    Axis(0, 0.42f);
    EXPECT_EQ(ControlDown(kControlRight), 1);
    EXPECT_EQ(ControlDown(kControlLeft), 0);
    Axis(0, -0.42f);
    EXPECT_EQ(ControlDown(kControlLeft), 1);
    EXPECT_EQ(ControlHit(kControlLeft), 0) << "axes never read as hit";
    Axis(0, 0);
}

TEST_F(JoystickControls, HatDirectionsCoverTheirDiagonals) {
    struct Case {
        Uint8 hat;
        int code;
        int down;
    };
    // Left and right also count on the diagonals tested here, while up and down need the exact
    // direction: right-up reads as -111 but not as -110.
    const Case cases[] = {
        {SDL_HAT_UP, -110, 1},       {SDL_HAT_RIGHTUP, -110, 0},   {SDL_HAT_RIGHTUP, -111, 1},
        {SDL_HAT_RIGHT, -111, 1},    {SDL_HAT_RIGHTDOWN, -111, 1}, {SDL_HAT_DOWN, -112, 1},
        {SDL_HAT_LEFTDOWN, -112, 0}, {SDL_HAT_LEFTDOWN, -113, 1},  {SDL_HAT_CENTERED, -110, 0},
    };
    for (const Case& c : cases) {
        Hat(c.hat);
        Bind(kControlAccelerate, c.code);
        EXPECT_EQ(ControlDown(kControlAccelerate), c.down) << int(c.hat) << " " << c.code;
    }
    Hat(SDL_HAT_CENTERED);
}

TEST_F(JoystickControls, WaitingPrefersKeysThenLowerButtonsThenTheHat) {
    Button(3, true);
    Key(SDL_SCANCODE_A, SDLK_a, true);
    // The wait answers with 65, the capital letter's code, although the event carries SDLK_a,
    // which is 97.
    EXPECT_EQ(WaitForControl(), 65);
    Key(SDL_SCANCODE_A, SDLK_a, false);
    Button(3, false);

    Button(2, true);
    Button(5, true);
    EXPECT_EQ(WaitForControl(), -3);
    Button(2, false);
    Button(5, false);

    // Every axis rests at 0 here: only the hat is pressed.
    Hat(SDL_HAT_RIGHT);
    EXPECT_EQ(WaitForControl(), -111);
    Hat(SDL_HAT_LEFT);
    EXPECT_EQ(WaitForControl(), -113);
    Hat(SDL_HAT_CENTERED);
}

TEST_F(JoystickControls, ButtonsAndKeysReportHits) {
    Bind(kControlBrake, -2);
    Button(1, true);
    EXPECT_EQ(ControlDown(kControlBrake), 1);
    EXPECT_EQ(ControlHit(kControlBrake), 1);
    // Reading a hit uses it up, so the second call gives 0 while the button is still held.
    EXPECT_EQ(ControlHit(kControlBrake), 0);
    Button(1, false);
    Bind(kControlInfo, 32);
    Key(SDL_SCANCODE_SPACE, SDLK_SPACE, true);
    // Press and release arrive in separate polls, so the hit has to outlive the release even
    // though the key no longer reads as down.
    Key(SDL_SCANCODE_SPACE, SDLK_SPACE, false);
    EXPECT_EQ(ControlDown(kControlInfo), 0);
    EXPECT_EQ(ControlHit(kControlInfo), 1);
}

}  // namespace
}  // namespace race
