#include "platform/texture_atlas.hpp"

#include <algorithm>
#include <vector>

#include "platform/render_context.hpp"

namespace platform::detail {

namespace {

// A renderer's first page is small and each new one twice the side of the
// one before, up to the largest: a software OpenGL keeps every page whole in
// memory (16 MiB at 2048), while a menu fills only a corner of one.
constexpr int kFirstPageSide = 512;
constexpr int kLargestPageSide = 2048;
static_assert(kFirstPageSide >= kAtlasMaxSide);

struct Shelf {
    int y, height, used_width;
};

struct Page {
    SDL_Texture* texture;
    int side;
    std::vector<Shelf> shelves;
    int used_height = 0;
};

// The pages of one scale mode, for one renderer.
struct PageSet {
    unsigned generation = ~0u;
    std::vector<Page> pages;
    std::vector<AtlasRegion> released;
};

PageSet& Pages(bool filtered) {
    static PageSet* sets = new PageSet[2];  // never destroyed: images give places back at exit
    PageSet& set = sets[filtered ? 1 : 0];
    if (set.generation != RendererGeneration())
        set = PageSet{RendererGeneration(), {}, {}};  // died with the renderer
    return set;
}

std::optional<AtlasRegion> PlaceOnPage(Page& page, int width, int height) {
    const int side = page.side;
    for (Shelf& shelf : page.shelves) {
        if (height <= shelf.height && shelf.used_width + width <= side) {
            AtlasRegion region{page.texture, shelf.used_width, shelf.y, width, height, side, side};
            shelf.used_width += width;
            return region;
        }
    }
    if (page.used_height + height > side) return {};
    page.shelves.push_back({page.used_height, height, width});
    page.used_height += height;
    return AtlasRegion{page.texture, 0, page.shelves.back().y, width, height, side, side};
}

std::optional<AtlasRegion> NewPage(PageSet& set, bool filtered, int width, int height) {
    const int side =
        set.pages.empty() ? kFirstPageSide : std::min(set.pages.back().side * 2, kLargestPageSide);
    SDL_Texture* texture =
        SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (texture == nullptr) return {};
    SDL_SetTextureScaleMode(texture, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    set.pages.push_back({texture, side, {}, 0});
    return PlaceOnPage(set.pages.back(), width, height);
}

}  // namespace

std::optional<AtlasRegion> AllocateAtlasRegion(int width, int height, bool filtered) {
    if (Renderer() == nullptr || width > kAtlasMaxSide || height > kAtlasMaxSide) return {};
    PageSet& set = Pages(filtered);
    for (auto it = set.released.begin(); it != set.released.end(); ++it) {
        // A released place is reused whole by anything that fits it.
        if (width <= it->width && height <= it->height) {
            AtlasRegion region = *it;
            set.released.erase(it);
            return region;
        }
    }
    for (Page& page : set.pages)
        if (auto region = PlaceOnPage(page, width, height)) return region;
    return NewPage(set, filtered, width, height);
}

void ReleaseAtlasRegion(const AtlasRegion& region, bool filtered) {
    Pages(filtered).released.push_back(region);
}

}  // namespace platform::detail
