/*
 * Sets drawing state, draws shapes or images on a small canvas, and probes pixels on both sides of
 * the edges they should have. State stays in force across draw calls and across Cls, so each
 * setter must come before the drawing it is meant to affect. The closing cases put a scale between
 * the game's coordinates and the screen's pixels.
 */
#include <gtest/gtest.h>

#include "graphics_canvas.hpp"
#include "platform/draw.hpp"
#include "platform/render_context.hpp"

using namespace platform;

namespace {

constexpr std::uint32_t kRed = 0xff0000, kBlack = 0x000000, kWhite = 0xffffff;

TEST_F(Canvas, ViewportClipsDrawingToItsRectangle) {
    SetColor(255, 0, 0);
    // The far edge is exclusive: 10 + 20 = 30, so columns and rows 10 to 29 take the colour and 30
    // stays black.
    SetViewport(10, 10, 20, 20);
    DrawRect(0, 0, 64, 64);
    EXPECT_EQ(Pixel(9, 9), kBlack);
    EXPECT_EQ(Pixel(10, 10), kRed);
    EXPECT_EQ(Pixel(29, 29), kRed);
    EXPECT_EQ(Pixel(30, 30), kBlack);
}

TEST_F(Canvas, ZeroSizeViewportDrawsNothing) {
    SetColor(255, 0, 0);
    const ImageRef image = SolidImage(64, 64, MakeArgb(255, 255, 255));
    // A negative width counts as empty, like a zero side. (40, 32) lies outside a 20 by 20
    // viewport at (10, 10), so it catches an empty clip being treated as no clip.
    for (auto [width, height] : {std::pair{0, 20}, std::pair{20, 0}, std::pair{-5, 20}}) {
        SetViewport(10, 10, width, height);
        DrawRect(0, 0, 64, 64);
        DrawImage(image, 0, 0);
        DrawOval(0, 0, 64, 64);
        DrawLine(0, 32, 63, 32);
        EXPECT_EQ(Pixel(15, 15), kBlack) << width << "x" << height;
        EXPECT_EQ(Pixel(40, 32), kBlack) << width << "x" << height;
    }
}

TEST_F(Canvas, LinesCoverTheirLastPixelUnlessToldNot) {
    SetColor(255, 0, 0);
    DrawLine(5, 5, 10, 5);
    DrawLine(20, 5, 20, 10, false);
    DrawLine(30, 30, 30, 30);  // no length: one pixel
    EXPECT_EQ(Pixel(4, 5), kBlack);
    EXPECT_EQ(Pixel(5, 5), kRed);
    EXPECT_EQ(Pixel(10, 5), kRed);
    EXPECT_EQ(Pixel(11, 5), kBlack);
    EXPECT_EQ(Pixel(10, 6), kBlack);
    EXPECT_EQ(Pixel(20, 5), kRed);
    EXPECT_EQ(Pixel(20, 9), kRed);
    EXPECT_EQ(Pixel(20, 10), kBlack);
    EXPECT_EQ(Pixel(30, 30), kRed);
    EXPECT_EQ(Pixel(31, 30), kBlack);
}

TEST_F(Canvas, OvalsFillTheirRectangleButNotItsCorners) {
    SetColor(255, 0, 0);
    // The centre is (30, 20) with radii 20 and 10. (11, 11) and (48, 28) are inside the rectangle
    // but beyond the curve.
    DrawOval(10, 10, 40, 20);
    EXPECT_EQ(Pixel(30, 20), kRed);
    EXPECT_EQ(Pixel(12, 20), kRed);
    EXPECT_EQ(Pixel(30, 11), kRed);
    EXPECT_EQ(Pixel(11, 11), kBlack);
    EXPECT_EQ(Pixel(48, 28), kBlack);
    EXPECT_EQ(Pixel(30, 31), kBlack);
}

TEST_F(Canvas, ImageTurnsAboutItsHandle) {
    const ImageRef image = SolidImage(20, 10, MakeArgb(255, 255, 255));
    // The handle becomes (10, 5), so the turned bar covers about x 27 to 37 and y 22 to 42.
    // Unturned it would reach x 22 to 42 and colour (25, 32) and (39, 32).
    MidHandleImage(image);
    SetRotation(90);
    DrawImage(image, 32, 32);
    // Turned a quarter about its centre the bar stands upright.
    EXPECT_EQ(Pixel(32, 24), kWhite);
    EXPECT_EQ(Pixel(32, 40), kWhite);
    EXPECT_EQ(Pixel(25, 32), kBlack);
    EXPECT_EQ(Pixel(39, 32), kBlack);

    // With the handle at the left end the bar hangs down from the point.
    Cls();
    // Rotation is still 90, and a positive angle turns clockwise: the image's x axis points down,
    // so the bar covers y 20 to 40.
    SetImageHandle(image, 0, 5);
    DrawImage(image, 32, 20);
    EXPECT_EQ(Pixel(32, 22), kWhite);
    EXPECT_EQ(Pixel(32, 38), kWhite);
    EXPECT_EQ(Pixel(32, 17), kBlack);
    EXPECT_EQ(Pixel(32, 42), kBlack);
}

TEST_F(Canvas, ScaleAndOriginMoveShapesAboutTheHandle) {
    SetColor(255, 0, 0);
    SetOrigin(10, 10);
    SetHandle(5, 5);
    // Scale acts on the handle too: the left edge is 20 + 10 - 5 * 2 = 20, so pixels 20 to 39 are
    // filled.
    SetScale(2, 2);
    DrawRect(20, 20, 10, 10);  // centred on (20, 20) + origin, 20 pixels wide
    EXPECT_EQ(Pixel(21, 21), kRed);
    EXPECT_EQ(Pixel(39, 39), kRed);
    EXPECT_EQ(Pixel(19, 19), kBlack);
    EXPECT_EQ(Pixel(41, 41), kBlack);
}

TEST_F(Canvas, ColourAlphaAndBlendTintWhatIsDrawn) {
    struct Case {
        int blend;
        std::uint32_t expected;  // a white image tinted red at alpha 0.5 over grey 100
    };
    // Solid and shade ignore alpha. For red, alpha blending gives 255 * 0.5 + 100 * 0.5 = 177.5,
    // light adds 127.5 to 100, and shade multiplies, 100 * 255 / 255 = 100. The halves may round
    // either way, hence the near comparison.
    const Case cases[] = {
        {SOLIDBLEND, 0xff0000}, {ALPHABLEND, 0xb23232}, {LIGHTBLEND, 0xe36464}, {SHADEBLEND, 0x640000}};
    const ImageRef image = SolidImage(8, 8, MakeArgb(255, 255, 255));
    for (const Case& c : cases) {
        SetClsColor(100, 100, 100);
        Cls();
        SetColor(255, 0, 0);
        SetAlpha(0.5f);
        SetBlend(c.blend);
        DrawImage(image, 10, 10);
        DrawRect(30, 30, 8, 8);
        EXPECT_TRUE(NearColour(Pixel(12, 12), c.expected)) << "image, blend " << c.blend;
        EXPECT_TRUE(NearColour(Pixel(32, 32), c.expected)) << "rectangle, blend " << c.blend;
    }
}

TEST_F(Canvas, RestoringTheWholeStateRestoresTheClip) {
    SetViewport(0, 0, 32, 64);
    SetColor(10, 20, 30);
    SetAlpha(0.25f);
    // Held by value, so the setters below cannot alter it. Rotation, scale, origin and blend are
    // still at their defaults, which the restore must bring back as well.
    const DrawState saved = GetDrawState();

    SetViewport(40, 40, 4, 4);
    SetColor(255, 0, 0);
    SetAlpha(1);
    SetRotation(45);
    SetScale(3, 2);
    SetOrigin(7, 8);
    SetBlend(LIGHTBLEND);
    SetClsColor(1, 2, 3);
    SetDrawState(saved);

    int x, y, w, h, r, g, b;
    GetViewport(x, y, w, h);
    EXPECT_EQ(std::tie(x, y, w, h), std::make_tuple(0, 0, 32, 64));
    GetColor(r, g, b);
    EXPECT_EQ(std::tie(r, g, b), std::make_tuple(10, 20, 30));
    float sx, sy, ox, oy;
    GetScale(sx, sy);
    GetOrigin(ox, oy);
    EXPECT_EQ(std::tie(sx, sy, ox, oy), std::make_tuple(1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(GetRotation(), 0.0f);
    EXPECT_EQ(GetAlpha(), 0.25f);
    EXPECT_EQ(GetBlend(), ALPHABLEND);

    // The renderer clips by the restored rectangle, not the one in between.
    SetColor(255, 255, 255);
    SetAlpha(1);
    DrawRect(0, 0, 64, 64);
    EXPECT_EQ(Pixel(10, 10), kWhite);
    // Inside the 4 by 4 viewport set in between, but outside columns 0 to 31: white here would
    // mean the old clip survived.
    EXPECT_EQ(Pixel(41, 41), kBlack);
}

// Full screen at a size the display lacks scales the game's coordinates up;
// reading back still works in the game's coordinates.
TEST_F(Canvas, ReadBackIsInGameCoordinatesWhenScaled) {
    SDL_RenderSetLogicalSize(detail::Renderer(), 32, 16);  // twice the size, bars above and below
    SetViewport(0, 0, 32, 16);
    SetClsColor(0, 80, 0);
    Cls();
    SetColor(255, 0, 0);
    DrawRect(4, 4, 4, 4);
    const Pixmap pixels = ReadBackBuffer(0, 0, 32, 16);
    EXPECT_EQ(pixels.ReadPixel(4, 4) & 0xffffff, kRed);
    EXPECT_EQ(pixels.ReadPixel(7, 7) & 0xffffff, kRed);
    EXPECT_EQ(pixels.ReadPixel(8, 8) & 0xffffff, 0x005000u);
}

}  // namespace

namespace {

TEST_F(Canvas, VirtualResolutionFillsTheScreen) {
    platform::SetVirtualResolution(32, 32);  // a 32 by 32 space over the 64 by 64 picture
    platform::SetColor(255, 255, 255);
    // Doubled, this covers screen pixels 32 to 63. Without the scale it would cover 16 to 31 and
    // colour (20, 20).
    platform::DrawRect(16, 16, 16, 16);
    platform::SetVirtualResolution(64, 64);  // read back pixel for pixel
    EXPECT_TRUE(NearColour(Pixel(40, 40), 0xffffff));
    EXPECT_TRUE(NearColour(Pixel(20, 20), 0x000000));
}

}  // namespace
