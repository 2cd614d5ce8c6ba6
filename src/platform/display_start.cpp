// The game's video: only a driver that shows a window. Left to itself SDL
// falls back to its offscreen driver where no X11 or Wayland display answers,
// and the game would run on unseen.
#include <SDL.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/graphics.hpp"

namespace platform {

namespace {

bool DisplayOnOwnDriver() {
    const char* named = std::getenv("SDL_VIDEODRIVER");
    return named != nullptr && *named != '\0';
}

bool TryVideoDriver(const char* name, std::string& failure) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, name);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    failure = SDL_GetError();
    return false;
}

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// libwayland prints its own complaint when asked to connect with no
// runtime folder, so Wayland is tried only where a compositor may listen.
bool WaylandMayListen() {
    if (Set("WAYLAND_DISPLAY")) return true;
    if (!Set("XDG_RUNTIME_DIR")) return false;
    struct stat info {};
    return ::stat((std::string(std::getenv("XDG_RUNTIME_DIR")) + "/wayland-0").c_str(), &info) == 0;
}

}  // namespace

bool StartDisplay(std::string& error) {
    if (DisplayOnOwnDriver()) {
        if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        error = std::string("SDL_VIDEODRIVER=") + std::getenv("SDL_VIDEODRIVER") +
                " does not start (SDL: " + SDL_GetError() + ")";
        return false;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const std::string current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (current == "x11" || current == "wayland") return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::string failure;
    if (TryVideoDriver("x11", failure)) return true;
    error = Set("DISPLAY") ? std::string("no X display at DISPLAY=") + std::getenv("DISPLAY")
                           : std::string("DISPLAY is not set");
    error += " (SDL: " + failure + ")";
    if (WaylandMayListen()) {
        if (TryVideoDriver("wayland", failure)) return true;
        error += "; no Wayland display (SDL: " + failure + ")";
    } else {
        error += "; WAYLAND_DISPLAY is not set";
    }
    return false;
}

}  // namespace platform
