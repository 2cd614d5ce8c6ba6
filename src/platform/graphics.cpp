#include "platform/graphics.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/draw_state.hpp"
#include "platform/render_context.hpp"

namespace platform {

namespace {

struct Screen {
    GraphicsBackend backend = GraphicsBackend::OpenGL;
    GraphicsBackend window_backend = GraphicsBackend::OpenGL;  // of the window that exists
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the picture of an offscreen renderer
    SDL_Renderer* renderer = nullptr;
    unsigned generation = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool vsync = false;
    bool mouse_visible = true;
    Uint64 last_flip = 0;
    std::string title = "Korvanta";
    std::string error;  // why the last OpenWindow failed
};

// Never destroyed: images held in the program's own statics may release
// their textures after everything else has gone.
Screen& State() {
    static Screen& screen = *new Screen;
    return screen;
}

bool VideoReady() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void DestroyRenderer() {
    Screen& s = State();
    detail::FlushBatch();
    if (s.renderer != nullptr) SDL_DestroyRenderer(s.renderer);
    if (s.surface != nullptr) SDL_FreeSurface(s.surface);
    s.renderer = nullptr;
    s.surface = nullptr;
    ++s.generation;
}

void DestroyWindow() {
    DestroyRenderer();
    Screen& s = State();
    if (s.window != nullptr) SDL_DestroyWindow(s.window);
    s.window = nullptr;
}

int FindRenderDriver(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// A fresh renderer starts from the default state with the whole screen as
// viewport; images make their textures again on their next draw.
void StartFrameState() {
    ResetDrawState();
    detail::ApplyViewport();
    SDL_SetRenderDrawColor(State().renderer, 0, 0, 0, 255);
    SDL_RenderClear(State().renderer);
}

// The renderer keeps its clip in screen pixels worked out when it was set,
// so a change of the game-to-screen scale (the window taking its full-screen
// size, a new logical size) must set the clip again.
int ReapplyClipOnResize(void*, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        detail::ApplyViewport();
    return 0;
}

// After the renderer's own watch, which rescales on the same event.
void WatchResizes() {
    SDL_DelEventWatch(ReapplyClipOnResize, nullptr);
    SDL_AddEventWatch(ReapplyClipOnResize, nullptr);
}

bool CreateWindowRenderer() {
    Screen& s = State();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const bool gl = s.backend == GraphicsBackend::OpenGL;
    const Uint32 flags = SDL_WINDOW_HIDDEN | (gl ? SDL_WINDOW_OPENGL : 0);
    s.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                                s.height, flags);
    if (s.window == nullptr) {
        s.error = std::string("the window: ") + SDL_GetError();
        return false;
    }
    if (gl) {
        s.renderer = SDL_CreateRenderer(s.window, FindRenderDriver("opengl"),
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        s.vsync = true;
    } else {
        s.renderer = SDL_CreateRenderer(s.window, FindRenderDriver("software"), SDL_RENDERER_SOFTWARE);
        s.vsync = false;
    }
    if (s.renderer == nullptr) {
        s.error = std::string(gl ? "the OpenGL renderer: " : "the software renderer: ") + SDL_GetError();
        DestroyWindow();
        return false;
    }
    s.window_backend = s.backend;
    ++s.generation;
    WatchResizes();
    return true;
}

// Full screen is the window manager's to carry out: it moves the window to
// the display's corner and gives it the display's size. With no window
// manager (an X server on its own, such as Xvfb) nobody does, yet SDL takes
// the window for the display's size and scales the picture to that, so the
// picture was cut off right and bottom and the pointer missed what it
// pointed at. The window is therefore first given the place and size full
// screen will give it; a window manager then finds it there already.
void CoverDisplay(int display, int width, int height) {
    Screen& s = State();
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) return;
    if (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(s.window, 0);
    SDL_SetWindowSize(s.window, width > 0 ? width : bounds.w, height > 0 ? height : bounds.h);
    SDL_SetWindowPosition(s.window, bounds.x, bounds.y);
}

// Picks the display's exact mode for full screen when there is one;
// otherwise the desktop's own mode, which the logical size then fills.
void ApplyFullScreen(int depth, int hertz) {
    Screen& s = State();
    if (!s.fullscreen) {
        SDL_SetWindowFullscreen(s.window, 0);
        SDL_SetWindowSize(s.window, s.width, s.height);
        SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    const int display = std::max(SDL_GetWindowDisplayIndex(s.window), 0);
    for (const DisplayMode& mode : GraphicsModes()) {
        const bool rate_fits = hertz <= 1 || mode.hertz == 0 || mode.hertz == hertz;
        const bool depth_fits = depth == 0 || mode.depth == depth;
        if (mode.width != s.width || mode.height != s.height || !rate_fits || !depth_fits) continue;
        SDL_DisplayMode wanted{}, closest{};
        wanted.w = mode.width;
        wanted.h = mode.height;
        wanted.refresh_rate = hertz <= 1 ? 0 : hertz;
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest) == nullptr ||
            SDL_SetWindowDisplayMode(s.window, &closest) != 0)
            break;
        CoverDisplay(display, closest.w, closest.h);
        if (SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN) == 0) return;
        break;
    }
    CoverDisplay(display, 0, 0);
    SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void ApplyMouseVisibility() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(State().mouse_visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

namespace detail {

SDL_Renderer* Renderer() {
    return State().renderer;
}
unsigned RendererGeneration() {
    return State().generation;
}

}  // namespace detail

void SetGraphicsDriver(GraphicsBackend backend) {
    State().backend = backend;
}
GraphicsBackend GetGraphicsDriver() {
    return State().backend;
}

std::vector<DisplayMode> GraphicsModes() {
    std::vector<DisplayMode> modes;
    if (!VideoReady()) return modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        modes.push_back({mode.w, mode.h, int(SDL_BYTESPERPIXEL(mode.format)) * 8, mode.refresh_rate});
    }
    return modes;
}

std::string WindowError() {
    return State().error;
}

bool OpenWindow(int width, int height, int depth, int hertz, bool fullscreen) {
    if (width <= 0 || height <= 0) return false;
    State().error.clear();
    if (!VideoReady()) return OpenOffscreen(width, height);
    Screen& s = State();
    if (s.window == nullptr || s.window_backend != s.backend) {
        DestroyWindow();
        s.width = width;
        s.height = height;
        if (!CreateWindowRenderer()) return false;
        StartFrameState();
    }
    detail::FlushBatch();
    s.width = width;
    s.height = height;
    s.fullscreen = fullscreen;
    ApplyFullScreen(depth, hertz);
    SDL_RenderSetLogicalSize(s.renderer, width, height);
    detail::ApplyViewport();
    SDL_ShowWindow(s.window);
    SDL_RaiseWindow(s.window);
    ApplyMouseVisibility();
    SetViewport(0, 0, width, height);
    return true;
}

bool OpenOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    DestroyWindow();
    Screen& s = State();
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s.surface == nullptr) {
        s.error = std::string("the picture in memory: ") + SDL_GetError();
        return false;
    }
    s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    if (s.renderer == nullptr) {
        s.error = std::string("the software renderer: ") + SDL_GetError();
        DestroyRenderer();
        return false;
    }
    ++s.generation;
    s.width = width;
    s.height = height;
    s.fullscreen = false;
    s.vsync = false;
    StartFrameState();
    return true;
}

void CloseGraphics() {
    DestroyWindow();
}
bool GraphicsOpen() {
    return State().renderer != nullptr;
}
int GraphicsWidth() {
    return State().width;
}
int GraphicsHeight() {
    return State().height;
}
bool IsFullScreen() {
    return State().fullscreen;
}

void SetVirtualResolution(int width, int height) {
    if (width <= 0 || height <= 0 || State().renderer == nullptr) return;
    detail::FlushBatch();
    SDL_RenderSetLogicalSize(State().renderer, width, height);
    detail::ApplyViewport();
}

void SetWindowTitle(std::string_view title) {
    State().title = std::string(title);
    if (State().window != nullptr) SDL_SetWindowTitle(State().window, State().title.c_str());
}

void ShowMouse() {
    State().mouse_visible = true;
    ApplyMouseVisibility();
}

void HideMouse() {
    State().mouse_visible = false;
    ApplyMouseVisibility();
}

void Cls() {
    SDL_Renderer* renderer = State().renderer;
    if (renderer == nullptr) return;
    detail::FlushBatch();
    int r, g, b;
    GetClsColor(r, g, b);
    SDL_SetRenderDrawColor(renderer, Uint8(r), Uint8(g), Uint8(b), 255);
    SDL_RenderClear(renderer);
}

void Flip(bool sync) {
    Screen& s = State();
    if (s.renderer == nullptr) return;
    detail::FlushBatch();
    if (s.window != nullptr && s.window_backend == GraphicsBackend::OpenGL && s.vsync != sync) {
        SDL_RenderSetVSync(s.renderer, sync ? 1 : 0);
        s.vsync = sync;
    }
    SDL_RenderPresent(s.renderer);
    // Without a display that paces the frames, hold them to 60 a second.
    if (sync && s.window != nullptr) {
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 frame = frequency / 60;
        const Uint64 elapsed = SDL_GetPerformanceCounter() - s.last_flip;
        if (s.last_flip != 0 && elapsed < frame) SDL_Delay(Uint32((frame - elapsed) * 1000 / frequency));
    }
    s.last_flip = SDL_GetPerformanceCounter();
}

// The renderer reads screen pixels; when the game's coordinates are scaled
// to a larger screen, each game pixel is read from the middle of its block.
Pixmap ReadBackBuffer(int x, int y, int width, int height) {
    Pixmap pixels(width, height);
    SDL_Renderer* renderer = State().renderer;
    if (renderer == nullptr || width <= 0 || height <= 0) return pixels;
    detail::FlushBatch();
    SDL_Rect viewport;
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetScale(renderer, &sx, &sy);
    const SDL_Rect area{int(std::lround((viewport.x + x) * sx)), int(std::lround((viewport.y + y) * sy)),
                        std::max(1, int(std::lround(width * sx))),
                        std::max(1, int(std::lround(height * sy)))};
    Pixmap screen(area.w, area.h);
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, screen.Pixels(), area.w * 4);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.WritePixel(column, row,
                              screen.ReadPixel(int((column + 0.5f) * sx), int((row + 0.5f) * sy)));
    return pixels;
}

}  // namespace platform
