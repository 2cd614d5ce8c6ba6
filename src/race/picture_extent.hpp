#pragma once
// What the circuit drawing knows about a picture's pixels, worked out once
// per picture: the part that is not fully transparent, and whether all of
// it is opaque. A software OpenGL shades every pixel a picture covers, so
// drawing only that part, and opaque pictures without blending, saves most
// of a frame's work.
#include "platform/image.hpp"

namespace race {

struct PictureExtent {
    // The drawn part of frame 0, in picture pixels, with one transparent
    // pixel of margin kept so smooth scaling shows the same edge.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool opaque = false;  // every pixel fully opaque
    bool empty = false;   // every pixel fully transparent
};

const PictureExtent& ExtentOf(const platform::ImageRef& image);

}  // namespace race
