#pragma once
// Drawing calls. Every shape and image is placed at its drawing position
// plus the origin, turned by the rotation and scaled by the scale about its
// handle (the state's handle for shapes and text, the image's own handle for
// images), tinted by the colour and alpha and blended by the blend mode.
#include "platform/draw_state.hpp"
#include "platform/image.hpp"

namespace platform {

// A line from (x1, y1) to (x2, y2), turned and scaled about its start.
// Without the last pixel the line stops one pixel short of its end.
void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel = true);
void DrawRect(float x, float y, float width, float height);
// The oval filling the rectangle.
void DrawOval(float x, float y, float width, float height);

// A frame of an image at (x, y).
void DrawImage(const ImageRef& image, float x, float y, int frame = 0);
// A frame stretched into width by height pixels (its handle stretched alike).
void DrawImageRect(const ImageRef& image, float x, float y, float width, float height, int frame = 0);

enum Mirror { MIRROR_NONE = 0, MIRROR_X = 1, MIRROR_Y = 2 };
// The part (sx, sy, sw, sh) of a frame stretched into width by height,
// mirrored left to right (MIRROR_X) and/or upside down (MIRROR_Y).
void DrawSubImageRect(const ImageRef& image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, int frame = 0, int mirror = MIRROR_NONE);

}  // namespace platform
