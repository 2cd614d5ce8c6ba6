#pragma once
// Saved drawing states: every gadget's drawing is enclosed in a push and a
// pop, so it may change colour, clip, origin and the rest freely.
#include <array>

#include "platform/text.hpp"

namespace toolkit {

class zim_State {
  public:
    std::array<int, 3> gColour{};
    std::array<int, 3> gClsColour{};
    float gAlpha = 1.0f;
    std::array<float, 2> gOrigin{};
    std::array<int, 4> gViewport{};
    int gBlend = 0;
    platform::ImageFontRef gFont;
    float gRotation = 0.0f;
    float gXScale = 1.0f, gYScale = 1.0f;

    static void Push();
    // A pop without a matching push changes nothing.
    static void Pop();
};

}  // namespace toolkit
