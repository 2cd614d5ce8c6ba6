#pragma once
// Key and mouse events pushed into the system queue as if a keyboard or a
// mouse sent them, for the test programs, fuzz targets and review tools
// that drive the interface without a person at it. The next PollSystem()
// takes them in.
#include <SDL.h>

namespace platform {

inline void PushKeyEvent(SDL_Scancode scancode, SDL_Keycode keycode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    SDL_PushEvent(&event);
}

// A press and its release, with the key the current layout gives the scancode.
inline void PushKeyPress(SDL_Scancode scancode) {
    const SDL_Keycode keycode = SDL_GetKeyFromScancode(scancode);
    PushKeyEvent(scancode, keycode, true);
    PushKeyEvent(scancode, keycode, false);
}

// The left button pressed (down) or released at a point of the window.
inline void PushMouseButton(int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

}  // namespace platform
