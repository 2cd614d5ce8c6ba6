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
