#pragma once
// The player's six controls, each bound to one control code: a key by its
// virtual-key code (0..255), a joystick button (-1..-32), one direction of
// an axis (-100..-109: X, Y, Z, R, U, low then high) or of the hat
// (-110..-113: up, right, down, left). Only joystick port 0 is read.
#include <functional>
#include <string>

namespace race {

enum ControlSlot : int {
    kControlLeft = 0,
    kControlRight = 1,
    kControlAccelerate = 2,
    kControlBrake = 3,
    kControlPause = 4,
    kControlInfo = 5,
};

// The localized name of a key code. The start-up sequence fills the key
// names; until it provides them through this hook, keys show no name.
using KeyNameLookup = std::function<std::string(int code)>;
void SetKeyNameLookup(KeyNameLookup lookup);

std::string GetControlName(int slot);
int ControlDown(int slot);
// Axis and hat directions never read as hit: only keys and buttons count.
int ControlHit(int slot);
// Blocks until the player presses something new and returns its code.
int WaitForControl();

// The code held at this moment, keys first, then buttons, axes and the hat
// (only with a joystick); kNoControlHeld when nothing is held.
constexpr int kNoControlHeld = -1000;
int HeldControlCode(int joyCount);

}  // namespace race
