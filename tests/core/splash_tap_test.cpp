// A tapped Escape (its press and release in one frame) ends a splash, as a
// held one does; so does a quick click.
#include "core/splash.hpp"
#include "game_interface_fixture.hpp"

namespace {

// The game's offscreen window; the real clock, for the splash's hold.
class SplashTap : public GameInterfaceTest {
  protected:
    void SetUp() override {
        GameInterfaceTest::SetUp();
        ASSERT_TRUE(platform::FindEmbeddedFile("Inc/Splash2.jpg")) << "the closing splash is built in";
        platform::UseRealClock();
        platform::PollSystem();
        // The closing splash fades the music by 5 % a frame: the volume
        // tells how many frames it ran.
        core::Options().volmusic = 1.0f;
    }
};

TEST_F(SplashTap, ATappedEscapeEndsItInItsFirstFrame) {
    platform::PushKeyPress(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(core::ShowSplash("incbin::Inc/Splash2.jpg", 200), 1);
    EXPECT_FLOAT_EQ(core::Options().volmusic, 0.95f);
}

TEST_F(SplashTap, AQuickClickEndsItInItsFirstFrame) {
    for (const bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&event);
    }
    EXPECT_EQ(core::ShowSplash("incbin::Inc/Splash2.jpg", 200), 1);
    EXPECT_FLOAT_EQ(core::Options().volmusic, 0.95f);
}

TEST_F(SplashTap, UntouchedItRunsItsFadesAndHold) {
    EXPECT_EQ(core::ShowSplash("incbin::Inc/Splash2.jpg", 200), 1);
    EXPECT_LT(core::Options().volmusic, 0.95f * 0.95f);
}

}  // namespace
