/*
 * Turns lines, rectangles, ovals and image frames into coloured vertices and hands them to the
 * batcher. A drawing call first checks that drawing is possible, then has PlaceAt build a
 * placement for its position. Points relative to that position, with the handle already
 * subtracted, go through Placement::Apply to become screen points. Shapes pass a null texture,
 * images pass their own, and the blend comes from the current state except where DrawTexturedQuad
 * is given one.
 */
#include "platform/draw.hpp"

#include <algorithm>
#include <cmath>

#include "platform/draw_internal.hpp"
#include "platform/render_context.hpp"

namespace platform {

namespace {

using detail::Placement;

bool CanDraw() {
    return detail::Renderer() != nullptr && !detail::ViewportEmpty();
}

SDL_Vertex Corner(const Placement& placement, float x, float y, SDL_Color colour, float u = 0.5f,
                  float v = 0.5f) {
    return {placement.Apply(x, y), colour, {u, v}};
}

// A textured quad of the points (x0, y0)-(x1, y1) relative to the placement,
// in the state's blend unless told otherwise.
void TexturedQuad(SDL_Texture* texture, const Placement& placement, float x0, float y0, float x1, float y1,
                  float u0, float v0, float u1, float v1, int blend = detail::CurrentDrawState().blend) {
    const SDL_Color colour = detail::VertexColor();
    // The corners run round the outline from (x0, y0); DrawLine lists its own corners in the same
    // circular order.
    const SDL_Vertex corners[4] = {
        Corner(placement, x0, y0, colour, u0, v0), Corner(placement, x1, y0, colour, u1, v0),
        Corner(placement, x1, y1, colour, u1, v1), Corner(placement, x0, y1, colour, u0, v1)};
    detail::BatchQuad(texture, detail::SdlBlendMode(blend), corners);
}

// Frame numbers outside the image draw nothing rather than read past it.
SDL_Texture* DrawableTexture(const ImageRef& image, int frame) {
    // The null test must come first, since the frame count is read through the image.
    if (!image || frame < 0 || frame >= image->Frames() || !CanDraw()) return nullptr;
    return image->Texture();
}

}  // namespace

namespace detail {

void DrawTexturedQuad(Image& image, const Placement& placement, float x0, float y0, float x1, float y1,
                      float u0, float v0, float u1, float v1, int blend) {
    // Tested before the texture is asked for, so nothing is fetched when nothing can be drawn.
    if (!CanDraw()) return;
    if (SDL_Texture* texture = image.Texture())
        TexturedQuad(texture, placement, x0, y0, x1, y1, u0, v0, u1, v1, blend);
}

}  // namespace detail

// A line is a quad one pixel wide through the pixel centres, so it batches
// with everything else; it covers its first pixel and, with last_pixel, its
// last one.
void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel) {
    if (!CanDraw()) return;
    const DrawState& state = detail::CurrentDrawState();
    // Anchoring at the first point makes rotation and scale act about the line's start; the second
    // point is given as a difference from it.
    const Placement placement = detail::PlaceAt(x1, y1);
    const SDL_FPoint start = placement.Apply(-state.handle_x, -state.handle_y);
    const SDL_FPoint end = placement.Apply(x2 - x1 - state.handle_x, y2 - y1 - state.handle_y);
    const float dx = end.x - start.x, dy = end.y - start.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Without its last pixel the quad is only as long as the line itself, so anything under half a
    // pixel is dropped.
    if (length < 0.5f && !last_pixel) return;
    // Unit direction and half-pixel normal; a line of no length is one pixel.
    const float ux = length > 0 ? dx / length : 1.0f, uy = length > 0 ? dy / length : 0.0f;
    // Half a pixel to either side of the centre line gives a width of one pixel whatever the
    // scale, because the ends are already in screen coordinates.
    const float nx = -uy * 0.5f, ny = ux * 0.5f;
    // Adding 0.5 moves to the pixel centre, and stepping back half a unit reaches the pixel's
    // outer edge. With a default state, (10, 5) to (13, 5) gives ax = 10 and bx = 14, covering
    // pixels 10 to 13; without the last pixel bx is 13 and pixel 13 stays free.
    const float ax = start.x + 0.5f - ux * 0.5f, ay = start.y + 0.5f - uy * 0.5f;
    const float tail = last_pixel ? 0.5f : -0.5f;
    const float bx = end.x + 0.5f + ux * tail, by = end.y + 0.5f + uy * tail;
    const SDL_Color colour = detail::VertexColor();
    const SDL_Vertex corners[4] = {{{ax - nx, ay - ny}, colour, {0, 0}},
                                   {{bx - nx, by - ny}, colour, {0, 0}},
                                   {{bx + nx, by + ny}, colour, {0, 0}},
                                   {{ax + nx, ay + ny}, colour, {0, 0}}};
    detail::BatchQuad(nullptr, detail::SdlBlendMode(state.blend), corners);
}

void DrawRect(float x, float y, float width, float height) {
    if (!CanDraw()) return;
    const DrawState& state = detail::CurrentDrawState();
    const Placement placement = detail::PlaceAt(x, y);
    // The blend is left out, so the default argument reads the state's blend at this very call.
    TexturedQuad(nullptr, placement, -state.handle_x, -state.handle_y, width - state.handle_x,
                 height - state.handle_y, 0.5f, 0.5f, 0.5f, 0.5f);
}

void DrawOval(float x, float y, float width, float height) {
    if (!CanDraw()) return;
    const DrawState& state = detail::CurrentDrawState();
    const Placement placement = detail::PlaceAt(x, y);
    const float rx = width / 2.0f, ry = height / 2.0f;
    // The centre is relative to the placement, so the handle shifts the oval just as it shifts a
    // rectangle.
    const float cx = rx - state.handle_x, cy = ry - state.handle_y;
    // Enough segments that the edge looks round at its size on screen.
    const float size = std::max(std::fabs(rx * state.scale_x), std::fabs(ry * state.scale_y));
    // A radius of 20 gives 30 segments, 5 gives 7 and is raised to 12, and 100 gives 150 and is
    // cut to 96. The upper limit must not exceed kMaxSegments, which sizes the arrays below.
    const int segments = std::clamp(int(size * 1.5f), 12, 96);
    constexpr int kMaxSegments = 96;
    SDL_Vertex vertices[kMaxSegments + 1];
    int indices[kMaxSegments * 3];
    const SDL_Color colour = detail::VertexColor();
    // Vertex 0 is the centre that the triangles share; rim vertices start at index 1.
    vertices[0] = Corner(placement, cx, cy, colour);
    for (int i = 0; i < segments; ++i) {
        const double angle = 2.0 * M_PI * i / segments;
        vertices[i + 1] =
            Corner(placement, cx + rx * float(std::cos(angle)), cy + ry * float(std::sin(angle)), colour);
        indices[i * 3] = 0;
        indices[i * 3 + 1] = i + 1;
        // The modulo closes the rim: with 12 segments the last triangle (i = 11) joins vertex 12
        // back to vertex 1.
        indices[i * 3 + 2] = (i + 1) % segments + 1;
    }
    detail::BatchTriangles(nullptr, detail::SdlBlendMode(state.blend), vertices, segments + 1, indices,
                           segments * 3);
}

void DrawImage(const ImageRef& image, float x, float y, int frame) {
    if (image) DrawImageRect(image, x, y, float(image->Width()), float(image->Height()), frame);
}

void DrawImageRect(const ImageRef& image, float x, float y, float width, float height, int frame) {
    SDL_Texture* texture = DrawableTexture(image, frame);
    if (texture == nullptr) return;
    float u0, v0, u1, v1;
    image->FrameArea(frame, u0, v0, u1, v1);
    // The handle is kept in image pixels and must grow with the picture. A 64 pixel wide image
    // with handle 10 drawn 128 wide has fx = 2, so the quad runs from -20 to 108.
    const float fx = width / image->Width(), fy = height / image->Height();
    const float hx = image->HandleX() * fx, hy = image->HandleY() * fy;
    TexturedQuad(texture, detail::PlaceAt(x, y), -hx, -hy, width - hx, height - hy, u0, v0, u1, v1);
}

void DrawSubImageRect(const ImageRef& image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, int frame, int mirror) {
    SDL_Texture* texture = DrawableTexture(image, frame);
    // A part without width or height is refused here because the handle is divided by both below.
    if (texture == nullptr || sw == 0 || sh == 0) return;
    float left, top, right, bottom;
    image->PartArea(frame, sx, sy, sx + sw, sy + sh, left, top, right, bottom);
    // Only the texture coordinates are swapped, so a mirrored picture covers the same place on
    // screen and its handle does not move. The values are bits: 3 mirrors both ways.
    if (mirror & MIRROR_X) std::swap(left, right);
    if (mirror & MIRROR_Y) std::swap(top, bottom);
    // The handle is scaled by the stretch of the part, not of the whole frame, and is measured
    // from the part's own corner.
    const float hx = image->HandleX() * width / sw, hy = image->HandleY() * height / sh;
    TexturedQuad(texture, detail::PlaceAt(x, y), -hx, -hy, width - hx, height - hy, left, top, right, bottom);
}

}  // namespace platform
