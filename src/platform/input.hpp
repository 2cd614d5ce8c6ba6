#pragma once
// Polled input. PollSystem() takes the pending system events into the state
// read here; the game calls it every frame of every loop.
//
// A hit count covers the presses since that key (button) was last tested:
// testing it returns the count and resets it, and so does a flush.
//
// A press and its release that arrive in one PollSystem() (a quick click, a
// touchpad tap, a tapped key) leave the key (button) up, yet the frame must
// see it: KeyHeld and MouseHeld read it as held until the next PollSystem()
// and released from then on, one press and one release. Whatever acts on a
// press and its release from frame to frame reads these; KeyDown and
// MouseDown tell the state as it is.
//
// PollSystem() is also where a SIGTERM or SIGINT ends the program (see
// termination.hpp).

namespace platform {

// Takes every pending system event (keys, mouse, joystick, typed text,
// window-close requests) into the input state.
void PollSystem();

// Keys by Windows virtual-key code 0..255 (see key_codes.hpp). The
// left/right-neutral Shift (16), Control (17) and Alt (18) follow either
// side's key.
bool KeyDown(int code);
bool KeyHeld(int code);
int KeyHit(int code);
// The next typed character (a Unicode code point), 0 when none is waiting.
// Up to 256 characters wait; more are dropped.
int GetChar();
// Forgets pending key hits and typed characters.
void FlushKeys();

// Pointer position in the game's coordinates; in a frame that sees a button
// pressed or released, where that happened, though the pointer moved on
// within the same poll.
int MouseX();
int MouseY();
// The wheel position: notches turned away from the user minus towards.
int MouseZ();
// Buttons: 1 left, 2 right, 3 middle.
bool MouseDown(int button);
bool MouseHeld(int button);
int MouseHit(int button);
// Forgets pending button hits.
void FlushMouse();

// True once for each request to close the window.
bool WindowCloseRequested();

// Joysticks. Only port 0 is read; other ports read as nothing.
int JoyCount();
bool JoyDown(int button, int port = 0);  // buttons 0..31
int JoyHit(int button, int port = 0);
// Axes from -1 to 1; trigger axes, which rest at one end, rest at 0.
float JoyX(int port = 0);
float JoyY(int port = 0);
float JoyZ(int port = 0);
float JoyR(int port = 0);
float JoyU(int port = 0);
// The hat: -1 centred, else a fraction of a clockwise turn from up (0 up,
// 0.125 up-right, 0.25 right, ... 0.875 up-left).
float JoyHat(int port = 0);
// Forgets pending button hits of the port.
void FlushJoy(int port = 0);

}  // namespace platform
