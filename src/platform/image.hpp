#pragma once
// Images: pictures with one or more equal frames, drawn through the drawing
// state. An image made in memory keeps its pixels, so its texture is made
// again whenever a new renderer replaces the old one (changing back end or
// window). An image loaded from a picture file keeps only the file's bytes
// (an embedded file's are in the program already) and decodes them again
// when its texture is made or its pixels are asked for; from that request on
// it keeps its pixels like an image made in memory.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/pixmap.hpp"

struct SDL_Texture;

namespace platform {

struct ImageSource;

// Image flags.
enum ImageFlags {
    MASKEDIMAGE = 1,    // pixels of the mask colour become transparent
    FILTEREDIMAGE = 2,  // smooth when scaled or turned
};
// What images load with unless told otherwise.
constexpr int DEFAULT_IMAGE_FLAGS = MASKEDIMAGE | FILTEREDIMAGE;

// The colour that becomes transparent in masked images created from now on.
// No colour is masked until this is first called.
void SetMaskColor(int red, int green, int blue);

class Image {
  public:
    // With a source the frames are cut from it when first needed.
    Image(int width, int height, int frames, int flags, std::shared_ptr<const ImageSource> source = nullptr);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Frames() const { return frame_count_; }
    int Flags() const { return flags_; }

    // The point drawn at the drawing position, relative to the top left.
    float HandleX() const { return handle_x_; }
    float HandleY() const { return handle_y_; }
    void SetHandle(float x, float y) {
        handle_x_ = x;
        handle_y_ = y;
    }

    // A frame's pixels, decoded again first where they were let go; the
    // image keeps them from then on. Changes show after MarkChanged.
    Pixmap& FramePixels(int frame);
    const Pixmap& FramePixels(int frame) const;
    void MarkChanged() { changed_ = true; }

    // Whether the pixels are held now (for tests of the memory kept).
    bool HoldsPixels() const { return !frames_.empty(); }

    // The texture holding every frame (small images share one), made or
    // refreshed for the current renderer; nullptr without one.
    SDL_Texture* Texture();
    // Where a frame lies in the texture, in texture coordinates; these hold
    // once Texture() has been called for the current renderer.
    void FrameArea(int frame, float& u0, float& v0, float& u1, float& v1) const;
    // The same for the part (x0, y0)-(x1, y1) of a frame, in its pixels.
    void PartArea(int frame, float x0, float y0, float x1, float y1, float& u0, float& v0, float& u1,
                  float& v1) const;

  private:
    bool PlaceTexture();
    void ReleaseTexture();
    // The frames as the source decodes them (blank where it no longer can).
    std::vector<Pixmap> DecodeFrames() const;
    void HoldPixels() const;

    int width_, height_, flags_;
    int frame_count_;
    float handle_x_ = 0.0f, handle_y_ = 0.0f;
    mutable std::vector<Pixmap> frames_;                 // empty while let go
    mutable std::shared_ptr<const ImageSource> source_;  // set while the pixels may be let go
    int columns_ = 1;                                    // frames per row of the texture
    SDL_Texture* texture_ = nullptr;
    bool owns_texture_ = false;  // else a place in a shared texture
    int texture_x_ = 0, texture_y_ = 0, texture_width_ = 1, texture_height_ = 1;
    int place_width_ = 0, place_height_ = 0;  // of the shared place
    unsigned texture_generation_ = 0;
    bool changed_ = true;
};

using ImageRef = std::shared_ptr<Image>;

// A blank image (every pixel transparent black).
ImageRef CreateImage(int width, int height, int frames = 1, int flags = DEFAULT_IMAGE_FLAGS);

// A picture file or embedded file ("incbin::") as an image; nullptr when it
// cannot be read or decoded.
ImageRef LoadImage(std::string_view path, int flags = DEFAULT_IMAGE_FLAGS);
// An image of the pixmap's pixels (copied).
ImageRef LoadImage(const Pixmap& pixmap, int flags = DEFAULT_IMAGE_FLAGS);

// A strip cut into cells of equal size, left to right then top to bottom,
// keeping count cells from the first; nullptr when the picture cannot be
// read or holds fewer cells.
ImageRef LoadAnimImage(std::string_view path, int cell_width, int cell_height, int first, int count,
                       int flags = DEFAULT_IMAGE_FLAGS);
ImageRef LoadAnimImage(const Pixmap& pixmap, int cell_width, int cell_height, int first, int count,
                       int flags = DEFAULT_IMAGE_FLAGS);

// A frame's pixels for reading and writing; UnlockImage shows the changes.
Pixmap& LockImage(const ImageRef& image, int frame = 0);
void UnlockImage(const ImageRef& image, int frame = 0);

// Copies the screen's pixels from (x, y) into a frame of the image.
void GrabImage(const ImageRef& image, int x, int y, int frame = 0);

void SetImageHandle(const ImageRef& image, float x, float y);
// The handle at the image's centre.
void MidHandleImage(const ImageRef& image);

int ImageWidth(const ImageRef& image);
int ImageHeight(const ImageRef& image);

}  // namespace platform
