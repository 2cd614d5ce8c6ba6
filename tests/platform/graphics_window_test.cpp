#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "graphics_canvas.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"
#include "platform/render_context.hpp"

using namespace platform;

namespace {

std::string RendererName() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(detail::Renderer(), &info);
    return info.name;
}

// The real windows on the display named by DISPLAY (Mesa under Xvfb): the
// launcher's software window, then the game's OpenGL window, switched to
// full screen and back; drawn and read back from the back buffer each time.
TEST(GameWindow, DrawsThroughOpenGLAndKeepsImagesAcrossBackEndsAndFullScreen) {
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "the machine has no X display (DISPLAY unset; ./test.sh starts Xvfb)";
    const ImageRef image = SolidImage(16, 16, MakeArgb(0, 0, 255));
    const std::vector<DisplayMode> modes = GraphicsModes();
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.front().depth, 32);  // a 24-bit visual counts as 32

    auto draw_and_check = [&](const char* when) {
        ResetDrawState();
        SetClsColor(0, 80, 0);
        Cls();
        DrawImage(image, 100, 100);
        SetColor(255, 255, 0);
        DrawLine(10, 200, 50, 200);
        SetColor(255, 0, 0);
        SetRotation(45);
        SetHandle(10, 10);
        DrawRect(200, 100, 20, 20);
        const Pixmap pixels = ReadBackBuffer(0, 0, 320, 240);
        EXPECT_EQ(pixels.ReadPixel(108, 108) & 0xffffff, 0x0000ffu) << when;
        EXPECT_EQ(pixels.ReadPixel(50, 50) & 0xffffff, 0x005000u) << when;
        // The turned square reaches 14 pixels up from its centre; unturned it would reach 10.
        EXPECT_EQ(pixels.ReadPixel(200, 87) & 0xffffff, 0xff0000u) << when;
        EXPECT_EQ(pixels.ReadPixel(212, 88) & 0xffffff, 0x005000u) << when;
        for (int x : {10, 30, 50}) EXPECT_EQ(pixels.ReadPixel(x, 200) & 0xffffff, 0xffff00u) << when << x;
        for (auto [x, y] : {std::pair{9, 200}, std::pair{51, 200}, std::pair{30, 199}, std::pair{30, 201}})
            EXPECT_EQ(pixels.ReadPixel(x, y) & 0xffffff, 0x005000u) << when << x << "," << y;
        Flip(false);
    };
    SetGraphicsDriver(GraphicsBackend::Software);
    ASSERT_TRUE(OpenWindow(320, 240, 0, 60, false));
    EXPECT_EQ(RendererName(), "software");
    draw_and_check("in the launcher's window");

    SetGraphicsDriver(GraphicsBackend::OpenGL);
    ASSERT_TRUE(OpenWindow(320, 240, 0, 60, false));
    EXPECT_EQ(RendererName(), "opengl");
    draw_and_check("in the game window");
    ASSERT_TRUE(OpenWindow(320, 240, 32, 1, true));
    EXPECT_TRUE(IsFullScreen());
    ASSERT_TRUE(OpenWindow(320, 240, 0, 60, false));
    EXPECT_FALSE(IsFullScreen());
    draw_and_check("after full screen and back");
    CloseGraphics();
}

// A full screen the display has no mode for is the desktop's mode scaled
// from the game's size once the window has taken it; the clip must follow
// that scale, or drawing stops short of the right and bottom edges. (The
// software window: Mesa under Xvfb lags a resized OpenGL window's buffer.)
TEST(GameWindow, FullScreenAtAMissingSizeDrawsToEveryEdge) {
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "the machine has no X display (DISPLAY unset; ./test.sh starts Xvfb)";
    SetGraphicsDriver(GraphicsBackend::Software);
    ASSERT_TRUE(OpenWindow(320, 240, 0, 60, false));
    ASSERT_TRUE(OpenWindow(320, 240, 0, 1, true));
    for (int i = 0; i < 20; ++i) {
        PollSystem();
        SDL_Delay(10);
    }
    ResetDrawState();
    SetClsColor(0, 0, 0);
    Cls();
    SetColor(255, 0, 0);
    DrawRect(0, 0, 320, 240);
    const Pixmap pixels = ReadBackBuffer(0, 0, 320, 240);
    for (auto [x, y] : {std::pair{1, 1}, std::pair{318, 1}, std::pair{1, 238}, std::pair{318, 238}})
        EXPECT_EQ(pixels.ReadPixel(x, y) & 0xffffff, 0xff0000u) << x << "," << y;
    CloseGraphics();
    SetGraphicsDriver(GraphicsBackend::OpenGL);
}

}  // namespace
