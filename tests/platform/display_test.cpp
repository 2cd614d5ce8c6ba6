// The game's video starts only on a driver that shows windows (X11, else
// Wayland) or on the one SDL_VIDEODRIVER names; without a display SDL would
// fall back to its offscreen driver and the game would run unseen. Each case
// runs in a fresh process, for SDL's video starts once per process.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics.hpp"

using namespace platform;

namespace {

class DisplayDeathTest : public ::testing::Test {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Starts the display as the game does; exits 0 when it started (with the
// driver's name on standard error), 3 with the reason when it did not.
[[noreturn]] void StartAndReport() {
    std::string why;
    const bool started = StartDisplay(why);
    if (started) std::fprintf(stderr, "started on %s\n", SDL_GetCurrentVideoDriver());
    if (!started) std::fprintf(stderr, "%s\n", why.c_str());
    std::fflush(stderr);
    std::_Exit(started ? 0 : 3);
}

void ForgetDisplays() {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
}

TEST_F(DisplayDeathTest, WithoutADisplayNothingStartsAndSdlSaysWhy) {
    EXPECT_EXIT(
        {
            ForgetDisplays();
            StartAndReport();
        },
        testing::ExitedWithCode(3),
        "^DISPLAY is not set \\(SDL: x11 not available\\); WAYLAND_DISPLAY is not set\n$");
}

TEST_F(DisplayDeathTest, ADisplayThatRefusesIsNoDisplay) {
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X999")) << "something listens on display :999";
    EXPECT_EXIT(
        {
            ForgetDisplays();
            ::setenv("DISPLAY", ":999", 1);
            StartAndReport();
        },
        testing::ExitedWithCode(3), "^no X display at DISPLAY=:999 \\(SDL: x11 not available\\)");
}

TEST_F(DisplayDeathTest, ADriverNamedInSdlVideoDriverIsTakenAsItIs) {
    EXPECT_EXIT(
        {
            ForgetDisplays();
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            StartAndReport();
        },
        testing::ExitedWithCode(0), "^started on offscreen\n$");
    EXPECT_EXIT(
        {
            ForgetDisplays();
            ::setenv("SDL_VIDEODRIVER", "nosuchdriver", 1);
            StartAndReport();
        },
        testing::ExitedWithCode(3),
        "^SDL_VIDEODRIVER=nosuchdriver does not start \\(SDL: nosuchdriver not available\\)");
}

// The X server test.sh starts for the tests.
TEST_F(DisplayDeathTest, AnXDisplayIsTaken) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display != nullptr && *display != '\0')
        << "the tests run under the Xvfb that ./test.sh starts";
    EXPECT_EXIT(
        {
            ::unsetenv("SDL_VIDEODRIVER");
            StartAndReport();
        },
        testing::ExitedWithCode(0), "^started on x11\n$");
}

}  // namespace
