#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/draw.hpp"
#include "platform/graphics.hpp"

using namespace platform;

namespace {

// A picture whose every pixel differs, so a wrong texture coordinate shows.
ImageRef Gradient() {
    const ImageRef image = CreateImage(64, 48, 1, FILTEREDIMAGE);
    Pixmap& pixels = LockImage(image);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) pixels.WritePixel(x, y, MakeArgb(x * 4, y * 5, (x + y) * 2, 255));
    UnlockImage(image);
    MidHandleImage(image);
    return image;
}

Pixmap DrawSprites(const ImageRef& image, int viewportWidth) {
    ResetDrawState();
    SetClsColor(0, 0, 0);
    Cls();
    SetViewport(0, 0, viewportWidth, 240);
    SetScale(1.7f, 1.3f);
    for (const float rotation : {0.0f, 30.0f, 135.0f}) {
        SetRotation(rotation);
        DrawImage(image, 160, 60 + rotation);  // across the viewport's right edge
        DrawImage(image, 10, 20 + rotation);   // across the left edge (and the top)
    }
    const Pixmap pixels = ReadBackBuffer(0, 0, 320, 240);
    Flip(false);
    return pixels;
}

// On OpenGL the layer cuts quads that reach past the viewport itself; what
// shows inside must be what the clip would have left of the whole quad.
TEST(EdgeClip, QuadsCutAtTheViewportDrawWhatTheClipWouldLeave) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    SetGraphicsDriver(GraphicsBackend::OpenGL);
    ASSERT_TRUE(OpenWindow(320, 240, 0, 60, false));
    const ImageRef image = Gradient();
    const Pixmap cut = DrawSprites(image, 160), whole = DrawSprites(image, 320);
    int compared = 0, differing = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 160; ++x) {
            const std::uint32_t a = cut.ReadPixel(x, y), b = whole.ReadPixel(x, y);
            compared += (b & 0xffffff) != 0;
            for (int shift : {0, 8, 16}) {
                if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 2) {
                    ++differing;
                    break;
                }
            }
        }
    EXPECT_GT(compared, 3000);
    // A pixel centred on a cut edge may fall to the other triangle; a wrong
    // texture coordinate would change whole rows.
    EXPECT_LE(differing, 4);
    for (int y = 0; y < 240; ++y)
        EXPECT_EQ(cut.ReadPixel(200, y) & 0xffffff, 0u) << "outside the viewport " << y;
    CloseGraphics();
}

}  // namespace
