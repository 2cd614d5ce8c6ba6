/*
 * Gives drawing tests a fresh 64 by 64 screen in memory for each test, along with one-colour
 * images, single-pixel reads and a tolerant colour comparison.
 */
#pragma once
// An in-memory screen for drawing tests: the software renderer, no display.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/draw_state.hpp"
#include "platform/graphics.hpp"
#include "platform/image.hpp"

// An image of one colour.
inline platform::ImageRef SolidImage(int width, int height, std::uint32_t argb, int flags = 0) {
    platform::Pixmap pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.WritePixel(x, y, argb);
    return platform::LoadImage(pixels, flags);
}

class Canvas : public ::testing::Test {
  protected:
    // The black clear gives a known background, so a pixel nothing has drawn on reads as 0. If the
    // screen does not open, the assertion keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(platform::OpenOffscreen(64, 64));
        platform::SetClsColor(0, 0, 0);
        platform::Cls();
    }
    void TearDown() override { platform::CloseGraphics(); }

    static std::uint32_t Pixel(int x, int y) {
        // The mask drops alpha, so expected values are written as 0xRRGGBB.
        return platform::ReadBackBuffer(x, y, 1, 1).ReadPixel(0, 0) & 0xffffff;
    }
};

// Colours compared channel by channel within a tolerance.
inline ::testing::AssertionResult NearColour(std::uint32_t actual, std::uint32_t expected,
                                             int tolerance = 2) {
    // Alpha is not compared. With a tolerance of 2, 0x808080 is near 0x82807e but not near
    // 0x838080.
    for (int shift : {16, 8, 0}) {
        const int a = (actual >> shift) & 255, e = (expected >> shift) & 255;
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "%06x is not near %06x", unsigned(actual), unsigned(expected));
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}
