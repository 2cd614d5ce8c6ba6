/*
 * Runs splashes on an offscreen window under a manual clock, so their timing does not hang on real
 * time. The window is opened once for the suite, while the clock goes back to 0 before each test.
 * Escape is released and polled afterwards, because a key left held would end the next test's
 * splash too.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "core/app_state.hpp"
#include "core/splash.hpp"
#include "platform/clock.hpp"
#include "platform/embedded_files.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/synthetic_events.hpp"

namespace {

class Splash : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        platform::RegisterEmbeddedFiles();
        platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
        platform::OpenOffscreen(800, 600);
    }
    void SetUp() override { platform::UseManualClock(0); }
    void TearDown() override {
        platform::PushKeyEvent(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false);
        platform::PollSystem();
        platform::UseRealClock();
    }
    static void HoldEscape() { platform::PushKeyEvent(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true); }
};

TEST_F(Splash, AMissingPictureIsSkipped) {
    EXPECT_EQ(core::ShowSplash("incbin::Inc/NoSuchSplash.jpg", 3000), 0);
}

TEST_F(Splash, EscapeEndsItAndTheClosingOneFadesTheMusic) {
    platform::RegisterEmbeddedFiles();
    for (const char* name : {"Inc/Splash1.jpg", "Inc/Splash2.jpg"})
        ASSERT_TRUE(platform::FindEmbeddedFile(name)) << "the program carries no " << name;
    // From full volume, one frame of the closing splash's 5 % fade gives 0.95, so the value shows
    // that it ran a single frame; the first splash must leave 1.0.
    core::Options().volmusic = 1.0f;
    HoldEscape();
    EXPECT_EQ(core::ShowSplash("incbin::Inc/Splash1.jpg", 3000), 1);  // one frame, during the fade-in
    EXPECT_FLOAT_EQ(core::Options().volmusic, 1.0f);
    HoldEscape();
    EXPECT_EQ(core::ShowSplash("incbin::Inc/Splash2.jpg", 3000), 1);
    EXPECT_FLOAT_EQ(core::Options().volmusic, 0.95f);
}

}  // namespace
