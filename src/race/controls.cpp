/*
 * Reads controls through single integer codes whose range tells the device: 0 to 255 are keys, -1
 * to -32 buttons, -100 to -109 axis directions and -110 to -113 hat directions. GetControlName,
 * ControlDown and ControlHit take a slot and find its code in the options. HeldControlCode works
 * the other way, from the device to a code, and WaitForControl repeats it until something is held.
 * Both ways must keep to the same ranges.
 */
#include "race/controls.hpp"

#include <array>

#include "core/app_state.hpp"
#include "platform/clock.hpp"
#include "platform/input.hpp"
#include "support/locale_text.hpp"

namespace race {

namespace {

// An axis has to pass this in either direction, so a stick that rests slightly off centre is not
// taken as held.
constexpr float kAxisThreshold = 0.4f;

KeyNameLookup& KeyNames() {
    static KeyNameLookup lookup;
    return lookup;
}

int BoundCode(int slot) {
    // The at call throws for a slot out of range; a negative slot becomes a huge index and throws
    // too.
    return core::Options().ControlKeys.at(static_cast<std::size_t>(slot));
}

bool IsKey(int code) {
    return code >= 0 && code <= 255;
}
bool IsButton(int code) {
    return code <= -1 && code >= -32;
}
bool IsAxis(int code) {
    return code <= -100 && code >= -109;
}
bool IsHat(int code) {
    return code <= -110 && code >= -113;
}

// The axes in code order; Z counts only while it reads above -1.1, the
// value some drivers report for a missing throttle axis.
float AxisValue(int axis) {
    switch (axis) {
        case 0:
            return platform::JoyX();
        case 1:
            return platform::JoyY();
        case 2:
            return platform::JoyZ();
        case 3:
            return platform::JoyR();
        default:
            return platform::JoyU();
    }
}

bool AxisDirectionHeld(int code) {
    // Two codes belong to each axis, the even index for its negative side. Code -105 gives index
    // 5, which is axis 2 on its positive side.
    const int index = -100 - code;
    const int axis = index / 2;
    const float value = AxisValue(axis);
    // Without this a missing axis would read as held in its negative direction. Written as a
    // negation, the test also rejects a NaN.
    if (axis == 2 && !(value > -1.1f)) return false;
    return index % 2 == 0 ? value < -kAxisThreshold : value > kAxisThreshold;
}

// The hat direction code for a reading, or 0 for none (centred or between).
int HatCode(float hat) {
    if (!(hat > -1)) return 0;
    if (hat == 0) return -110;
    // The reading is a fraction of a full turn, and both diagonals beside right or left count as
    // that side: 0.125 and 0.375 give right.
    if (hat >= 0.125f && hat <= 0.375f) return -111;
    if (hat == 0.5f) return -112;
    if (hat >= 0.625f && hat <= 0.875f) return -113;
    return 0;
}

bool CodeDown(int code) {
    if (IsKey(code)) return platform::KeyDown(code);
    // Button codes start at -1 because 0 is a key, so -1 means button 0.
    if (IsButton(code)) return platform::JoyDown(-code - 1);
    if (IsAxis(code)) return AxisDirectionHeld(code);
    if (IsHat(code)) return HatCode(platform::JoyHat()) == code;
    return false;
}

}  // namespace

void SetKeyNameLookup(KeyNameLookup lookup) {
    KeyNames() = std::move(lookup);
}

std::string GetControlName(int slot) {
    const int code = BoundCode(slot);
    // Until a lookup has been set, a key's name is empty.
    if (IsKey(code)) return KeyNames() ? KeyNames()(code) : std::string();
    if (IsButton(code)) return support::GetLocaleText("tla_JoyButton") + " " + std::to_string(-code);
    if (IsAxis(code)) {
        static constexpr std::array<const char*, 5> kAxes = {" X", " Y", " Z", " R", " U"};
        // Two codes share an entry, so both directions of an axis get the same name.
        return support::GetLocaleText("tla_JoyAxis") + kAxes[static_cast<std::size_t>((-100 - code) / 2)];
    }
    if (IsHat(code)) {
        static constexpr std::array<const char*, 4> kDirections = {"Up", "Right", "Down", "Left"};
        return support::GetLocaleText("tla_JoyHat") + " " +
               support::GetLocaleText(kDirections[static_cast<std::size_t>(-110 - code)]);
    }
    return "";
}

int ControlDown(int slot) {
    return CodeDown(BoundCode(slot)) ? 1 : 0;
}

// Only keys and buttons report a hit; axis and hat codes always give 0 here and have to be read
// with ControlDown.
int ControlHit(int slot) {
    const int code = BoundCode(slot);
    if (IsKey(code)) return platform::KeyHit(code) > 0 ? 1 : 0;
    if (IsButton(code)) return platform::JoyHit(-code - 1) > 0 ? 1 : 0;
    return 0;
}

// Keys are tried before the joystick and lower numbers first, so with several controls held the
// first in this order wins.
int HeldControlCode(int joyCount) {
    for (int key = 0; key <= 255; ++key) {
        if (platform::KeyDown(key)) return key;
    }
    if (joyCount == 0) return kNoControlHeld;
    for (int button = 0; button < 32; ++button) {
        if (platform::JoyDown(button)) return -(button + 1);
    }
    for (int code = -100; code >= -109; --code) {
        if (AxisDirectionHeld(code)) return code;
    }
    const int hat = HatCode(platform::JoyHat());
    return hat != 0 ? hat : kNoControlHeld;
}

int WaitForControl() {
    platform::FlushKeys();
    platform::FlushMouse();
    platform::FlushJoy(0);
    // Counted anew on each call, since a count of 0 makes HeldControlCode leave out the joystick.
    core::App().JoyCount = platform::JoyCount();
    for (;;) {
        // Without pumping the system events no key would ever arrive.
        platform::PollSystem();
        const int code = HeldControlCode(core::App().JoyCount);
        if (code != kNoControlHeld) return code;
        // The loop has no time limit and ends only with a held control; the short pause keeps it
        // from taking a whole processor core.
        platform::Delay(1);
    }
}

}  // namespace race
