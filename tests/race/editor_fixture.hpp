#pragma once
// An editing session on an empty circuit with a small palette of its own
// (so the tests do not hang on the shipped tile count): ground tiles 0..2,
// track tile 0 one cell, track tile 1 two by two cells, two objects. The
// mouse and the keys arrive as real input events.
#include <SDL.h>

#include "race/race_state.hpp"
#include "race/session_fixture.hpp"
#include "race/track.hpp"

namespace race::test {

inline constexpr int kOneCellTile = 0;
inline constexpr int kBigTile = 1;  // 2 x 2 cells

inline TTile SizedTile(int id, int width, int height) {
    TTile tile;
    tile.id = id;
    tile.name = "Tile_" + std::to_string(id) + ".png";
    tile.img = platform::CreateImage(width, height);
    return tile;
}

inline void MoveMouse(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
    // A click taken whole in the last poll is still seen where it happened
    // for one more poll; the second one sees the pointer where it went.
    platform::PollSystem();
    platform::PollSystem();
}

// A press and release of the button (1 left, 2 right) where the mouse is.
inline void PushClick(int button) {
    for (bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button == 1 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        event.button.x = platform::MouseX();
        event.button.y = platform::MouseY();
        SDL_PushEvent(&event);
    }
    platform::PollSystem();
}

class EditorTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        Race().CurrentTrack = std::make_unique<TTrack>();
        TTrack& track = Editor();
        for (int n = 0; n < 3; ++n) track.tileset.basetile_array.push_back(SizedTile(n, 256, 256));
        track.tileset.tracktile_array = {SizedTile(0, 256, 256), SizedTile(1, 512, 512)};
        track.tileset.objecttile_array = {SizedTile(0, 64, 64), SizedTile(1, 64, 64)};
        track.mode = kModeEditing;
        track.editing = 1;
        track.racestatus = kRaceRunning;
        Race().view = TrackView{};
        Race().SelectedTile = 0;
        MoveMouse(100, 100);
        platform::FlushMouse();
    }
    void TearDown() override {
        for (SDL_Scancode key : {SDL_SCANCODE_LCTRL, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_A})
            HoldKey(key, false);
        SessionTest::TearDown();
    }

    static TTrack& Editor() { return *Race().CurrentTrack; }

    // A click, then one editing step.
    static void Click(int button = 1) {
        PushClick(button);
        Editor().EditorStep();
    }

    // The mouse over the world point (x, y), the view moved so that the
    // mouse stays clear of the palette.
    static void PointAtWorld(int x, int y) {
        Race().view.ViewX = -static_cast<float>(x - 100);
        Race().view.ViewY = -static_cast<float>(y - 100);
        MoveMouse(100, 100);
    }
    static void ClickCell(int column, int row, int button = 1) {
        PointAtWorld(column * 256 + 10, row * 256 + 10);
        Click(button);
    }
};

}  // namespace race::test
