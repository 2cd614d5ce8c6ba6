#pragma once
// Internal to the platform: how the drawing state turns a drawing position
// and points relative to it into screen points and vertex colours.
#include <SDL.h>

#include "platform/draw_state.hpp"

namespace platform::detail {

const DrawState& CurrentDrawState();

// Screen point = anchor + (rotation x scale) applied to a point relative to
// the anchor.
struct Placement {
    float anchor_x, anchor_y;
    float xx, xy, yx, yy;  // the combined matrix

    SDL_FPoint Apply(float x, float y) const {
        return {anchor_x + xx * x + xy * y, anchor_y + yx * x + yy * y};
    }
};

// The placement for a drawing position (x, y): origin added, turned by the
// rotation and scaled by the scale.
Placement PlaceAt(float x, float y);

// The state's colour and alpha as a vertex colour.
SDL_Color VertexColor();

// The renderer's blend mode for the state's blend.
SDL_BlendMode SdlBlendMode(int blend);

}  // namespace platform::detail

namespace platform {
class Image;
}

namespace platform::detail {

// A rectangle (x0, y0)-(x1, y1) relative to the placement, textured with the
// part (u0, v0)-(u1, v1) of the image's texture, in the state's colour and
// alpha and the given blend.
void DrawTexturedQuad(Image& image, const Placement& placement, float x0, float y0, float x1, float y1,
                      float u0, float v0, float u1, float v1, int blend);

}  // namespace platform::detail
