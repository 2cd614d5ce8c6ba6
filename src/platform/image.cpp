#include "platform/image.hpp"

#include <algorithm>
#include <optional>

#include "platform/graphics.hpp"
#include "platform/image_codecs.hpp"
#include "platform/render_context.hpp"
#include "platform/stream.hpp"
#include "platform/texture_atlas.hpp"

namespace platform {

// A picture file's bytes and how the image was cut from it.
struct ImageSource {
    KeptBytes file;
    int first;           // the first cell, of the image's size
    std::uint32_t mask;  // the mask colour when it was loaded (kNoMask: none)
};

namespace {

// No RGB colour: what masks nothing.
constexpr std::uint32_t kNoMask = ~0u;

std::optional<std::uint32_t>& MaskColour() {
    static std::optional<std::uint32_t> colour;  // RGB only
    return colour;
}

// The colour an image loaded now with these flags masks.
std::uint32_t MaskFor(int flags) {
    return (flags & MASKEDIMAGE) != 0 ? MaskColour().value_or(kNoMask) : kNoMask;
}

void ApplyMask(Pixmap& pixels, std::uint32_t mask) {
    if (mask == kNoMask) return;
    std::uint32_t* p = pixels.Pixels();
    const std::size_t count = std::size_t(pixels.Width()) * pixels.Height();
    for (std::size_t i = 0; i < count; ++i)
        if ((p[i] & 0xffffff) == mask) p[i] = 0;
}

// The widest texture an image's frames are laid out in; every renderer in
// use takes textures of this size.
constexpr int kMaxTextureSide = 4096;

// Images in shared textures and the frames of an image sit apart with their
// edge pixels repeated once round them, so smooth scaling never picks up a
// neighbour's pixels.
constexpr int kBorder = 1;

// Cuts one cell out of a picture into a frame of the cell's size.
void CutFrame(const Pixmap& pixmap, int cell_width, int cell_height, int cell, std::uint32_t mask,
              Pixmap& frame) {
    const int columns = pixmap.Width() / cell_width;
    frame.CopyFrom(pixmap, (cell % columns) * cell_width, (cell / columns) * cell_height, cell_width,
                   cell_height, 0, 0);
    ApplyMask(frame, mask);
}

// Whether a picture holds count cells of that size from the first.
bool HoldsCells(const Pixmap& pixmap, int cell_width, int cell_height, int first, int count) {
    if (cell_width <= 0 || cell_height <= 0 || first < 0 || count <= 0) return false;
    return first + count <= (pixmap.Width() / cell_width) * (pixmap.Height() / cell_height);
}

}  // namespace

void SetMaskColor(int red, int green, int blue) {
    MaskColour() = MakeArgb(red, green, blue, 0) & 0xffffff;
}

Image::Image(int width, int height, int frames, int flags, std::shared_ptr<const ImageSource> source)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      flags_(flags),
      frame_count_(std::max(frames, 1)),
      source_(std::move(source)) {
    if (!source_) {
        frames_.reserve(frame_count_);
        for (int i = 0; i < frame_count_; ++i) frames_.emplace_back(width_, height_);
    }
    // Frames in a block that fits a shared texture where they can.
    const int cell_width = width_ + 2 * kBorder, cell_height = height_ + 2 * kBorder;
    columns_ = std::clamp(detail::kAtlasMaxSide / cell_width, 1, Frames());
    if ((Frames() + columns_ - 1) / columns_ * cell_height > detail::kAtlasMaxSide)
        columns_ = std::clamp(kMaxTextureSide / cell_width, 1, Frames());
}

Image::~Image() {
    ReleaseTexture();
}

std::vector<Pixmap> Image::DecodeFrames() const {
    std::vector<Pixmap> frames;
    frames.reserve(frame_count_);
    for (int i = 0; i < frame_count_; ++i) frames.emplace_back(width_, height_);
    const PixmapRef pixmap = source_ ? DecodePicture(source_->file.bytes) : nullptr;
    if (pixmap) {
        for (int i = 0; i < frame_count_; ++i)
            CutFrame(*pixmap, width_, height_, source_->first + i, source_->mask, frames[i]);
    }
    return frames;
}

// Pixels handed out may be changed or held on to: they are never let go again.
void Image::HoldPixels() const {
    if (frames_.empty()) frames_ = DecodeFrames();
    source_.reset();
}

Pixmap& Image::FramePixels(int frame) {
    HoldPixels();
    return frames_[frame];
}

const Pixmap& Image::FramePixels(int frame) const {
    HoldPixels();
    return frames_[frame];
}

void Image::ReleaseTexture() {
    if (texture_ == nullptr || texture_generation_ != detail::RendererGeneration())
        return;  // died with its renderer
    detail::FlushBatch();
    if (owns_texture_)
        SDL_DestroyTexture(texture_);
    else
        detail::ReleaseAtlasRegion(
            {texture_, texture_x_, texture_y_, place_width_, place_height_, texture_width_, texture_height_},
            (flags_ & FILTEREDIMAGE) != 0);
    texture_ = nullptr;
}

void Image::FrameArea(int frame, float& u0, float& v0, float& u1, float& v1) const {
    const int cell_width = width_ + 2 * kBorder, cell_height = height_ + 2 * kBorder;
    const float tw = float(texture_width_), th = float(texture_height_);
    const int x = texture_x_ + (frame % columns_) * cell_width + kBorder;
    const int y = texture_y_ + (frame / columns_) * cell_height + kBorder;
    u0 = x / tw;
    v0 = y / th;
    u1 = (x + width_) / tw;
    v1 = (y + height_) / th;
}

void Image::PartArea(int frame, float x0, float y0, float x1, float y1, float& u0, float& v0, float& u1,
                     float& v1) const {
    float left, top, right, bottom;
    FrameArea(frame, left, top, right, bottom);
    const float du = (right - left) / width_, dv = (bottom - top) / height_;
    u0 = left + x0 * du;
    u1 = left + x1 * du;
    v0 = top + y0 * dv;
    v1 = top + y1 * dv;
}

// Small images take a place in a shared texture; large ones get their own.
bool Image::PlaceTexture() {
    const int rows = (Frames() + columns_ - 1) / columns_;
    const int width = (width_ + 2 * kBorder) * columns_, height = (height_ + 2 * kBorder) * rows;
    const bool filtered = (flags_ & FILTEREDIMAGE) != 0;
    texture_generation_ = detail::RendererGeneration();
    if (auto region = detail::AllocateAtlasRegion(width, height, filtered)) {
        texture_ = region->texture;
        owns_texture_ = false;
        texture_x_ = region->x;
        texture_y_ = region->y;
        place_width_ = region->width;
        place_height_ = region->height;
        texture_width_ = region->texture_width;
        texture_height_ = region->texture_height;
        return true;
    }
    texture_ = SDL_CreateTexture(detail::Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 width, height);
    if (texture_ == nullptr) return false;
    SDL_SetTextureScaleMode(texture_, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    owns_texture_ = true;
    texture_x_ = texture_y_ = 0;
    texture_width_ = width;
    texture_height_ = height;
    return true;
}

SDL_Texture* Image::Texture() {
    if (detail::Renderer() == nullptr) return nullptr;
    const bool current = texture_ != nullptr && texture_generation_ == detail::RendererGeneration();
    if (current && !changed_) return texture_;
    // Draws already gathered must see the old pixels.
    detail::FlushBatch();
    if (!current && !PlaceTexture()) return nullptr;
    const int cell_width = width_ + 2 * kBorder, cell_height = height_ + 2 * kBorder;
    // Pixels let go of are decoded for the upload only.
    const std::vector<Pixmap> decoded = frames_.empty() ? DecodeFrames() : std::vector<Pixmap>{};
    const std::vector<Pixmap>& frames = frames_.empty() ? decoded : frames_;
    Pixmap cell(cell_width, cell_height);
    for (int frame = 0; frame < Frames(); ++frame) {
        const Pixmap& pixels = frames[frame];
        for (int y = 0; y < cell_height; ++y)
            for (int x = 0; x < cell_width; ++x)
                cell.WritePixel(x, y,
                                pixels.ReadPixel(std::clamp(x - kBorder, 0, width_ - 1),
                                                 std::clamp(y - kBorder, 0, height_ - 1)));
        const SDL_Rect area{texture_x_ + (frame % columns_) * cell_width,
                            texture_y_ + (frame / columns_) * cell_height, cell_width, cell_height};
        SDL_UpdateTexture(texture_, &area, cell.Pixels(), cell_width * 4);
    }
    changed_ = false;
    // What came from a file is in the texture now and can be decoded again.
    if (source_) frames_ = {};
    return texture_;
}

ImageRef CreateImage(int width, int height, int frames, int flags) {
    if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
    return std::make_shared<Image>(width, height, frames, flags);
}

ImageRef LoadImage(const Pixmap& pixmap, int flags) {
    return LoadAnimImage(pixmap, pixmap.Width(), pixmap.Height(), 0, 1, flags);
}

ImageRef LoadAnimImage(const Pixmap& pixmap, int cell_width, int cell_height, int first, int count,
                       int flags) {
    if (!HoldsCells(pixmap, cell_width, cell_height, first, count)) return nullptr;
    auto image = std::make_shared<Image>(cell_width, cell_height, count, flags);
    const std::uint32_t mask = MaskFor(flags);
    for (int i = 0; i < count; ++i)
        CutFrame(pixmap, cell_width, cell_height, first + i, mask, image->FramePixels(i));
    return image;
}

namespace {

// A picture file cut into cells (the whole picture as one frame when whole),
// keeping the file's bytes rather than the pixels.
ImageRef LoadPictureFile(std::string_view path, bool whole, int cell_width, int cell_height, int first,
                         int count, int flags) {
    auto stream = OpenInput(path);
    if (!stream) return nullptr;
    KeptBytes file = stream->KeepBytes();
    const PixmapRef pixmap = DecodePicture(file.bytes);
    if (!pixmap) return nullptr;
    if (whole) {
        cell_width = pixmap->Width();
        cell_height = pixmap->Height();
    }
    if (!HoldsCells(*pixmap, cell_width, cell_height, first, count)) return nullptr;
    // Its frames are cut when first needed, from the file.
    return std::make_shared<Image>(
        cell_width, cell_height, count, flags,
        std::make_shared<const ImageSource>(ImageSource{std::move(file), first, MaskFor(flags)}));
}

}  // namespace

ImageRef LoadImage(std::string_view path, int flags) {
    return LoadPictureFile(path, true, 0, 0, 0, 1, flags);
}

ImageRef LoadAnimImage(std::string_view path, int cell_width, int cell_height, int first, int count,
                       int flags) {
    return LoadPictureFile(path, false, cell_width, cell_height, first, count, flags);
}

Pixmap& LockImage(const ImageRef& image, int frame) {
    return image->FramePixels(std::clamp(frame, 0, image->Frames() - 1));
}

void UnlockImage(const ImageRef& image, int) {
    if (image) image->MarkChanged();
}

void GrabImage(const ImageRef& image, int x, int y, int frame) {
    if (!image || frame < 0 || frame >= image->Frames()) return;
    const Pixmap screen = ReadBackBuffer(x, y, image->Width(), image->Height());
    Pixmap& pixels = image->FramePixels(frame);
    pixels.CopyFrom(screen, 0, 0, screen.Width(), screen.Height(), 0, 0);
    image->MarkChanged();
}

void SetImageHandle(const ImageRef& image, float x, float y) {
    if (image) image->SetHandle(x, y);
}

void MidHandleImage(const ImageRef& image) {
    if (image) image->SetHandle(image->Width() / 2.0f, image->Height() / 2.0f);
}

int ImageWidth(const ImageRef& image) {
    return image ? image->Width() : 0;
}
int ImageHeight(const ImageRef& image) {
    return image ? image->Height() : 0;
}

}  // namespace platform
