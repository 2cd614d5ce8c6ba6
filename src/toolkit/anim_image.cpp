/*
 * Cuts a sheet into equal frames, row by row, and draws one of them with optional mirroring. Load
 * stores the frame edges as fractions of a texture whose sides are rounded up to powers of two,
 * and Draw multiplies by the same sides to get pixels back, so both must use Pow2Size. The
 * animation type only keeps frame and time pairs for its caller and does not advance by itself.
 */
#include "toolkit/anim_image.hpp"

#include <algorithm>
#include <string>

#include "platform/draw.hpp"
#include "toolkit/debug_channel.hpp"

namespace toolkit {

float zim_TAnimImage::Pow2Size(float n) {
    // Doubles from 1 until n fits: 100 gives 128, 128 stays 128, and 0 or less gives 1.
    float size = 1.0f;
    while (size < n) size *= 2.0f;
    return size;
}

std::shared_ptr<zim_TAnimImage> zim_TAnimImage::Load(std::string_view source, float fw, float fh,
                                                     int origin_x, int origin_y, int flags) {
    auto anim = std::make_shared<zim_TAnimImage>();
    anim->Image = platform::LoadImage(source, flags);
    anim->originX = origin_x;
    anim->originY = origin_y;
    // The caller still gets an object here, but with no frames, so Draw turns down any index.
    if (!anim->Image || fw <= 0 || fh <= 0) return anim;
    const float sw = float(anim->Image->Width()), sh = float(anim->Image->Height());
    const int count = int(sw / fw * sh / fh);
    const int per_row = int(sw / fw);
    const float tx = sw / Pow2Size(sw), ty = sh / Pow2Size(sh);
    for (int i = 0; i < count && per_row > 0; ++i) {
        // On a sheet 100 wide, tx is 100/128; frame 1 of width 25 then starts at 25/128.
        const float left = fw * float(i % per_row) * tx / sw;
        const float top = fh * float(i / per_row) * ty / sh;
        anim->u0.push_back(left);
        anim->v0.push_back(top);
        anim->u1.push_back(left + fw * tx / sw);
        anim->v1.push_back(top + fh * ty / sh);
    }
    zim_DebugLine("Loaded in image with " + std::to_string(count) + " frames.");
    return anim;
}

void zim_TAnimImage::Free(zim_TAnimImage& anim) {
    anim.Image.reset();
}

namespace {

// The texture window of one axis for a mode: as cut, swapped or collapsed.
void WindowForMode(int mode, float first, float second, float& from, float& to) {
    from = mode == 0 ? first : mode == 1 ? second : 0.0f;
    to = mode == 0 ? second : mode == 1 ? first : 0.0f;
}

}  // namespace

void zim_TAnimImage::Draw(float x, float y, float w, float h, int frame, int horizontal_mode,
                          int vertical_mode) {
    if (!Image || frame < 0 || frame >= Frames()) return;
    float ua, ub, va, vb;
    WindowForMode(horizontal_mode, u0[frame], u1[frame], ua, ub);
    WindowForMode(vertical_mode, v0[frame], v1[frame], va, vb);
    // The sheet is drawn by its pixel rectangle: texture fractions back to
    // pixels of the power-of-two texture the coordinates refer to.
    const float tw = Pow2Size(float(Image->Width())), th = Pow2Size(float(Image->Height()));
    int mirror = platform::MIRROR_NONE;
    // Mode 1 swaps the edges, so a falling pair means mirrored; the rectangle itself keeps a
    // positive size.
    if (ub < ua) mirror |= platform::MIRROR_X;
    if (vb < va) mirror |= platform::MIRROR_Y;
    const float sx = std::min(ua, ub) * tw, sy = std::min(va, vb) * th;
    const float sw = (ua < ub ? ub - ua : ua - ub) * tw, sh = (va < vb ? vb - va : va - vb) * th;
    platform::DrawSubImageRect(Image, x - originX, y - originY, w, h, sx, sy, sw, sh, 0, mirror);
}

std::shared_ptr<zim_TAnimation> zim_TAnimation::Create() {
    return std::make_shared<zim_TAnimation>();
}

void zim_TAnimation::AddFrame(int frame, float time) {
    gFrames.push_back({frame, time});
}

}  // namespace toolkit
