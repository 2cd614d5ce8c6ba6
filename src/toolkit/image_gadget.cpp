/*
 * Shows a picture inside a frame. The frame (gOx, gOy, gOw, gOh) is what the caller asked for;
 * Refresh works out the drawn box (gX, gY, gW, gH) from it, by stretching the picture or by
 * aligning it at its own size. The setters here change one input and end in Refresh, so the box
 * follows the frame, and Render only reads the result.
 */
#include "toolkit/image_gadget.hpp"

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"

namespace toolkit {

namespace {

// Where a picture of the given size starts on one axis of the frame that
// begins at origin: 0 at its start, 1 centred, 2 at its end; any other
// alignment keeps where it is.
float AlignedStart(int align, int origin, int length, float size, float current) {
    // For a frame at 10 that is 100 long and a picture of 40: 0 gives 10, 1 gives 10 + 50 - 20 =
    // 40, and 2 gives 110 - 40 = 70.
    switch (align) {
        case 0:
            return float(origin);
        case 1:
            return float(origin + length / 2) - size / 2;
        case 2:
            return float(origin + length) - size;
        default:
            return current;
    }
}

}  // namespace

zim_TImage* zim_TImage::Create(std::string_view name, std::string_view path, int x, int y, int w, int h,
                               int fit, zim_TGadget* parent) {
    zim_TImage* image = NewGadget<zim_TImage>();
    if (!path.empty()) image->gImage = platform::LoadImage(path, platform::FILTEREDIMAGE);
    image->gURL = std::string(path);
    image->PopulateGadget(name, x, y, w, h, parent);
    // The frame and the fit must be set before Refresh runs, since it computes the box from them.
    image->gOx = x;
    image->gOy = y;
    image->gOw = w;
    image->gOh = h;
    image->gFit = fit;
    image->Refresh();
    return image;
}

zim_TImage* zim_CreateImage(std::string_view name, std::string_view path, int x, int y, int w, int h, int fit,
                            zim_TGadget* parent) {
    return name.empty() ? nullptr : zim_TImage::Create(name, path, x, y, w, h, fit, parent);
}

int zim_TImage::SetFit(int flag) {
    gFit = flag;
    return Refresh();
}

int zim_TImage::SetImage(const platform::ImageRef& image) {
    gImage = image;
    return Refresh();
}

int zim_TImage::SetXAlign(int align) {
    gXAlign = align;
    return Refresh();
}

int zim_TImage::SetYAlign(int align) {
    gYAlign = align;
    return Refresh();
}

int zim_TImage::SetDimensions(float w, float h) {
    // Zero or less leaves that side of the frame alone, so one side can be changed by itself.
    if (w > 0) gOw = int(w);
    if (h > 0) gOh = int(h);
    return Refresh();
}

// Fit 1 ignores the alignments; a fit other than 0 or 1 leaves the box as it was.
int zim_TImage::Refresh() {
    if (gFit == 1) {
        gX = float(gOx);
        gY = float(gOy);
        gW = float(gOw);
        gH = float(gOh);
    } else if (gFit == 0) {
        // Without a picture the last size stays and is the one aligned.
        if (gImage) {
            gW = float(gImage->Width());
            gH = float(gImage->Height());
        }
        gX = AlignedStart(gXAlign, gOx, gOw, gW, gX);
        gY = AlignedStart(gYAlign, gOy, gOh, gH, gY);
    }
    return 0;
}

int zim_TImage::Render(float x, float y) {
    if (gHidden) return 0;
    platform::SetColor(gColour[0], gColour[1], gColour[2]);
    platform::SetAlpha(gAlpha);
    // The position is cut to whole pixels, but the size is not.
    if (gImage) platform::DrawImageRect(gImage, float(int(x + gX)), float(int(y + gY)), gW, gH);
    return zim_TGadget::Render(x, y);
}

}  // namespace toolkit
