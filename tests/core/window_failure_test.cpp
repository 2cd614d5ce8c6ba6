// A game window that does not open ends the program with one line on
// standard error (SDL's reason in it) and exit status 1, instead of running
// on with nothing to draw on. SDL's dummy video driver, named as a player
// may name it, makes windows but no OpenGL ones.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/app_state.hpp"
#include "core/run_game.hpp"
#include "platform/graphics.hpp"

namespace {

TEST(WindowFailureDeathTest, AGameWindowThatDoesNotOpenEndsTheProgramWithSdlsReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            core::App().screenw = 800;
            core::App().screenh = 600;
            platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
            core::OpenLauncherWindow(600, 400);  // a plain window opens
            platform::SetGraphicsDriver(platform::GraphicsBackend::OpenGL);
            core::SetGraphics(0);
            std::_Exit(0);
        },
        testing::ExitedWithCode(1),
        "^Korvanta could not open its window: the window: OpenGL support [^\n]*dummy[^\n]*\n$");
}

}  // namespace
