#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw_internal.hpp"
#include "platform/image.hpp"
#include "platform/render_context.hpp"

namespace platform::detail {

namespace {

struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;  // keep their capacity from frame to frame
    std::vector<int> indices;
};

// Never destroyed, like the screen: images released at exit still flush it.
Batch& TheBatch() {
    static Batch& batch = *new Batch;
    return batch;
}

// sin and cos of the last rotation, which rarely changes between draws.
struct RotationCache {
    float degrees = 0.0f;
    float cosine = 1.0f;
    float sine = 0.0f;
};

const RotationCache& Rotation(float degrees) {
    static RotationCache cache;
    if (degrees != cache.degrees) {
        const double radians = degrees * M_PI / 180.0;
        cache.degrees = degrees;
        cache.cosine = float(std::cos(radians));
        cache.sine = float(std::sin(radians));
    }
    return cache;
}

// Plain colour is drawn with a white pixel as its texture, so it blends and
// batches exactly like images; smooth like the default images, it shares
// their texture (its repeated edge keeps it white when sampled smoothly).
SDL_Texture* WhitePixel(SDL_FPoint& centre) {
    static Image pixel(1, 1, 1, FILTEREDIMAGE);
    static const bool filled = (pixel.FramePixels(0).WritePixel(0, 0, 0xffffffff), true);
    (void)filled;
    SDL_Texture* texture = pixel.Texture();
    float u0, v0, u1, v1;
    pixel.FrameArea(0, u0, v0, u1, v1);
    centre = {(u0 + u1) / 2, (v0 + v1) / 2};
    return texture;
}

bool SoftwareRenderer() {
    static unsigned checked_generation = ~0u;
    static bool software = false;
    if (checked_generation != RendererGeneration()) {
        SDL_RendererInfo info{};
        software = Renderer() != nullptr && SDL_GetRendererInfo(Renderer(), &info) == 0 &&
                   (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        checked_generation = RendererGeneration();
    }
    return software;
}

// Corners 0-1 along x and 1-2 along y.
bool Upright(const SDL_Vertex* c) {
    return c[0].position.y == c[1].position.y && c[1].position.x == c[2].position.x &&
           c[2].position.y == c[3].position.y && c[3].position.x == c[0].position.x;
}

// Corners 0-1 along y and 1-2 along x: the same rectangle for plain colour.
bool UprightTurned(const SDL_Vertex* c) {
    return c[0].position.x == c[1].position.x && c[1].position.y == c[2].position.y &&
           c[2].position.x == c[3].position.x && c[3].position.y == c[0].position.y;
}

// The software renderer blends plain rectangles in its own way and loses a
// stretched picture's pixels when it clips a small source, so upright quads
// go to it as rectangles clipped here.
void DrawUprightQuad(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* c) {
    SDL_Renderer* renderer = Renderer();
    const SDL_Color colour = c[0].color;
    float x0 = c[0].position.x, x1 = c[2].position.x, y0 = c[0].position.y, y1 = c[2].position.y;
    float u0 = c[0].tex_coord.x, u1 = c[1].tex_coord.x, v0 = c[0].tex_coord.y, v1 = c[3].tex_coord.y;
    if (x0 > x1) std::swap(x0, x1), std::swap(u0, u1);
    if (y0 > y1) std::swap(y0, y1), std::swap(v0, v1);
    const DrawState& state = CurrentDrawState();
    const float left = std::fmax(x0, float(state.viewport_x)),
                right = std::fmin(x1, float(state.viewport_x + state.viewport_width));
    const float top = std::fmax(y0, float(state.viewport_y)),
                bottom = std::fmin(y1, float(state.viewport_y + state.viewport_height));
    if (right <= left || bottom <= top) return;
    const SDL_FRect area{left, top, right - left, bottom - top};
    if (texture == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer, &area);
        return;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const float cu0 = u0 + (u1 - u0) * (left - x0) / (x1 - x0),
                cu1 = u0 + (u1 - u0) * (right - x0) / (x1 - x0);
    const float cv0 = v0 + (v1 - v0) * (top - y0) / (y1 - y0),
                cv1 = v0 + (v1 - v0) * (bottom - y0) / (y1 - y0);
    const float su = std::fmin(cu0, cu1) * width, sv = std::fmin(cv0, cv1) * height;
    const SDL_Rect source{int(std::floor(su + 0.001f)), int(std::floor(sv + 0.001f)),
                          std::max(1, int(std::lround(std::fabs(cu1 - cu0) * width))),
                          std::max(1, int(std::lround(std::fabs(cv1 - cv0) * height)))};
    const int flip = (cu0 > cu1 ? SDL_FLIP_HORIZONTAL : 0) | (cv0 > cv1 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_RenderCopyExF(renderer, texture, &source, &area, 0.0, nullptr, SDL_RendererFlip(flip));
}

// A quad reaching past the viewport is cut to it here: OpenGL would clip
// it anyway, and a software OpenGL does that one triangle at a time at a
// far higher cost than this. Colour and texture coordinates follow the cut
// edge; the polygon left is drawn as a fan.
constexpr int kMaxClipped = 8;  // a quad cut by four edges

SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    const auto mix = [t](float p, float q) { return p + (q - p) * t; };
    const auto mix8 = [t](Uint8 p, Uint8 q) { return Uint8(std::lround(p + (float(q) - float(p)) * t)); };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b),
             mix8(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Keeps the part of the polygon where the signed distance is not negative.
int ClipEdge(const SDL_Vertex* in, int count, SDL_Vertex* out, float (*distance)(const SDL_Vertex&, float),
             float limit) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % count];
        const float da = distance(a, limit), db = distance(b, limit);
        if (da >= 0) out[kept++] = a;
        if ((da >= 0) != (db >= 0)) out[kept++] = Between(a, b, da / (da - db));
    }
    return kept;
}

// Draws the quad cut to the viewport; false when it lies wholly inside, so
// the caller batches it as it is.
bool BatchClippedQuad(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* corners) {
    const DrawState& state = CurrentDrawState();
    const float left = float(state.viewport_x), top = float(state.viewport_y);
    const float right = left + float(state.viewport_width), bottom = top + float(state.viewport_height);
    float x0 = corners[0].position.x, x1 = x0, y0 = corners[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::fmin(x0, corners[i].position.x);
        x1 = std::fmax(x1, corners[i].position.x);
        y0 = std::fmin(y0, corners[i].position.y);
        y1 = std::fmax(y1, corners[i].position.y);
    }
    if (x0 >= left && x1 <= right && y0 >= top && y1 <= bottom) return false;
    if (x1 <= left || x0 >= right || y1 <= top || y0 >= bottom) return true;  // nothing shows
    SDL_Vertex a[kMaxClipped], b[kMaxClipped];
    int count = 4;
    std::copy(corners, corners + 4, a);
    count = ClipEdge(
        a, count, b, [](const SDL_Vertex& v, float l) { return v.position.x - l; }, left);
    count = ClipEdge(
        b, count, a, [](const SDL_Vertex& v, float r) { return r - v.position.x; }, right);
    count = ClipEdge(
        a, count, b, [](const SDL_Vertex& v, float t) { return v.position.y - t; }, top);
    count = ClipEdge(
        b, count, a, [](const SDL_Vertex& v, float d) { return d - v.position.y; }, bottom);
    if (count < 3) return true;
    int indices[(kMaxClipped - 2) * 3];
    for (int i = 0; i + 2 < count; ++i) {
        indices[i * 3] = 0;
        indices[i * 3 + 1] = i + 1;
        indices[i * 3 + 2] = i + 2;
    }
    BatchTriangles(texture, mode, a, count, indices, (count - 2) * 3);
    return true;
}

}  // namespace

void BatchTriangles(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* vertices, int vertex_count,
                    const int* indices, int index_count) {
    SDL_FPoint white{};
    const bool plain = texture == nullptr;
    if (plain) texture = WhitePixel(white);
    Batch& batch = TheBatch();
    if (!batch.vertices.empty() && (batch.texture != texture || batch.mode != mode)) FlushBatch();
    batch.texture = texture;
    batch.mode = mode;
    const int base = int(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices, vertices + vertex_count);
    if (plain)
        for (auto it = batch.vertices.begin() + base; it != batch.vertices.end(); ++it) it->tex_coord = white;
    for (int i = 0; i < index_count; ++i) batch.indices.push_back(base + indices[i]);
}

void BatchQuad(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* corners) {
    static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    if (SoftwareRenderer() && (Upright(corners) || (texture == nullptr && UprightTurned(corners)))) {
        FlushBatch();
        DrawUprightQuad(texture, mode, corners);
        return;
    }
    if (!SoftwareRenderer() && BatchClippedQuad(texture, mode, corners)) return;
    BatchTriangles(texture, mode, corners, 4, kQuadIndices, 6);
}

void FlushBatch() {
    Batch& batch = TheBatch();
    SDL_Renderer* renderer = Renderer();
    if (renderer != nullptr && !batch.vertices.empty()) {
        if (batch.texture != nullptr) SDL_SetTextureBlendMode(batch.texture, batch.mode);
        SDL_SetRenderDrawBlendMode(renderer, batch.mode);
        SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), int(batch.vertices.size()),
                           batch.indices.data(), int(batch.indices.size()));
    }
    batch.vertices.clear();
    batch.indices.clear();
}

void ApplyViewport() {
    SDL_Renderer* renderer = Renderer();
    if (renderer == nullptr) return;
    FlushBatch();
    const DrawState& state = CurrentDrawState();
    // An empty rectangle would switch clipping off; ViewportEmpty stops
    // drawing instead.
    if (state.viewport_width <= 0 || state.viewport_height <= 0) return;
    const SDL_Rect clip{state.viewport_x, state.viewport_y, state.viewport_width, state.viewport_height};
    SDL_RenderSetClipRect(renderer, &clip);
}

bool ViewportEmpty() {
    const DrawState& state = CurrentDrawState();
    return state.viewport_width <= 0 || state.viewport_height <= 0;
}

Placement PlaceAt(float x, float y) {
    const DrawState& state = CurrentDrawState();
    const RotationCache& rotation = Rotation(state.rotation);
    const float sx = state.scale_x, sy = state.scale_y;
    return {x + state.origin_x,  y + state.origin_y, rotation.cosine * sx,
            -rotation.sine * sy, rotation.sine * sx, rotation.cosine * sy};
}

SDL_Color VertexColor() {
    const DrawState& state = CurrentDrawState();
    const float alpha = state.blend == SOLIDBLEND ? 1.0f : std::fmin(std::fmax(state.alpha, 0.0f), 1.0f);
    return {Uint8(state.red), Uint8(state.green), Uint8(state.blue), Uint8(std::lround(alpha * 255.0f))};
}

SDL_BlendMode SdlBlendMode(int blend) {
    switch (blend) {
        case SOLIDBLEND:
            return SDL_BLENDMODE_NONE;
        case LIGHTBLEND:
            return SDL_BLENDMODE_ADD;
        case SHADEBLEND:
            return SDL_BLENDMODE_MOD;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

}  // namespace platform::detail
