#pragma once
// Internal to the platform: small images share large textures, so draws of
// different images still go to the renderer as one batch (a texture change
// ends a batch, and on a software OpenGL each change costs as much as
// hundreds of sprites).
#include <SDL.h>

#include <optional>

namespace platform::detail {

struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    int texture_width = 0, texture_height = 0;
};

// Images up to this size on both sides share textures.
constexpr int kAtlasMaxSide = 512;

// A place of width by height pixels in a shared texture of the current
// renderer, smooth or sharp when scaled; none when it does not fit one.
std::optional<AtlasRegion> AllocateAtlasRegion(int width, int height, bool filtered);
// Gives the place back for later images (only while its renderer lives).
void ReleaseAtlasRegion(const AtlasRegion& region, bool filtered);

}  // namespace platform::detail
