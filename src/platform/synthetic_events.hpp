#pragma once
// Key events pushed into the system queue as if a keyboard sent them, for
// the test programs and review tools that drive the interface without a
// person at it. The next PollSystem() takes them in.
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

}  // namespace platform
