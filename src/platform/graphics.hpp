#pragma once
// The window (or full screen) and its renderer. Two back ends: OpenGL for
// the game window and the software renderer for the settings launcher and
// for runs without a display, where drawing goes to memory and can be read
// back. Coordinates stay those of the size asked for whatever the screen's
// real size (a logical render size).
#include <string>
#include <string_view>
#include <vector>

#include "platform/pixmap.hpp"

namespace platform {

enum class GraphicsBackend { Software, OpenGL };

// The back end of windows opened from now on.
void SetGraphicsDriver(GraphicsBackend backend);
GraphicsBackend GetGraphicsDriver();

struct DisplayMode {
    int width = 0;
    int height = 0;
    int depth = 0;  // bytes per pixel times 8: ordinary 24-bit visuals count as 32
    int hertz = 0;  // 0 when the display does not tell
};

// Starts the video for the game's window: only a driver that shows windows
// (x11, else wayland), or the one named in SDL_VIDEODRIVER as it is. Left to
// itself SDL falls back to its offscreen driver, where the game would run
// unseen. False when none starts, with why in error (SDL's own text in it).
bool StartDisplay(std::string& error);

// The display's modes, in the display's order; empty without a display.
std::vector<DisplayMode> GraphicsModes();

// Opens the window, or full screen when fullscreen is set (depth and hertz
// choose the mode; hertz 1 is the display's default rate). Opening again on
// the same back end reuses the window, so every loaded image stays valid.
// Without a display the window is a picture in memory. False on failure,
// with why in WindowError() (SDL's own text in it).
bool OpenWindow(int width, int height, int depth = 0, int hertz = 60, bool fullscreen = false);
std::string WindowError();

// A picture in memory drawn by the software renderer (no display needed).
bool OpenOffscreen(int width, int height);

void CloseGraphics();
bool GraphicsOpen();
int GraphicsWidth();
int GraphicsHeight();
bool IsFullScreen();

// Makes a width by height coordinate space fill the window (or picture)
// whatever its real size.
void SetVirtualResolution(int width, int height);

void SetWindowTitle(std::string_view title);
void ShowMouse();
void HideMouse();

// Clears the whole screen with the clear colour, whatever the viewport.
void Cls();

// Shows the drawn frame. With sync it waits for the display, and never
// shows more than 60 frames a second where the display does not pace it.
void Flip(bool sync = true);

// What has been drawn so far this frame, read back from the screen.
Pixmap ReadBackBuffer(int x, int y, int width, int height);

}  // namespace platform
