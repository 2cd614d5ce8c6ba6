#pragma once
// Sprite sheets cut into frames, and timed frame sequences. Offered to
// applications as they are; no gadget uses them.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/image.hpp"

namespace toolkit {

class zim_TAnimImage {
  public:
    platform::ImageRef Image;
    int width = 0, height = 0;
    std::vector<float> u0, v0, u1, v1;
    int originX = 0, originY = 0;

    static std::shared_ptr<zim_TAnimImage> Load(std::string_view source, float frame_width,
                                                float frame_height, int origin_x, int origin_y, int flags);
    static float Pow2Size(float n);
    static void Free(zim_TAnimImage& anim);

    // Horizontal and vertical mode: 0 as cut, 1 mirrored, other values
    // collapse that axis of the frame.
    void Draw(float x, float y, float width, float height, int frame, int horizontal_mode, int vertical_mode);
    int Frames() const { return int(u0.size()); }
};

class zim_TAnimFrame {
  public:
    int gFrame = 0;
    float gTime = 0.0f;
};

class zim_TAnimation {
  public:
    std::vector<zim_TAnimFrame> gFrames;
    int gStart = 0;

    static std::shared_ptr<zim_TAnimation> Create();
    void AddFrame(int frame, float time);
    void SetStart(int index) { gStart = index; }
    float FrameTime(int index) const { return gFrames[index].gTime; }
    int GetFrame(int index) const { return gFrames[index].gFrame; }
    int NextFrame(int index) const { return index + 1 == int(gFrames.size()) ? 0 : index + 1; }
};

}  // namespace toolkit
