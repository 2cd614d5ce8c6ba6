/*
 * Measures a picture by scanning its pixels and keeps the result in a map keyed by the image's
 * address. A weak pointer beside each result shows whether the address still belongs to the same
 * picture, without keeping that picture alive.
 */
#include "race/picture_extent.hpp"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace race {

namespace {

PictureExtent Measure(platform::Image& image) {
    const platform::Pixmap& pixels = image.FramePixels(0);
    const int w = image.Width(), h = image.Height();
    // The box starts inside out, so the first visible pixel sets all four edges; if none turns up,
    // x0 >= x1 marks the picture empty.
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    bool opaque = true;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t alpha = pixels.ReadPixel(x, y) >> 24;
            if (alpha != 255) opaque = false;
            if (alpha == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            // The far edges are exclusive: a lone pixel at x = 7 spans 7 to 8, or 6 to 9 with the
            // margin.
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        }
    }
    PictureExtent extent;
    extent.opaque = opaque;
    extent.empty = x0 >= x1;
    if (extent.empty) return extent;
    extent.x0 = std::max(x0 - 1, 0);
    extent.y0 = std::max(y0 - 1, 0);
    extent.x1 = std::min(x1 + 1, w);
    extent.y1 = std::min(y1 + 1, h);
    return extent;
}

struct Known {
    std::weak_ptr<platform::Image> image;
    PictureExtent extent;
};

}  // namespace

// The image must not be null, since measuring dereferences it.
const PictureExtent& ExtentOf(const platform::ImageRef& image) {
    static std::unordered_map<const platform::Image*, Known> known;
    auto it = known.find(image.get());
    // A picture freed and another made at its address is measured afresh.
    if (it == known.end() || it->second.image.lock() != image) {
        it = known.insert_or_assign(image.get(), Known{image, Measure(*image)}).first;
    }
    return it->second.extent;
}

}  // namespace race
