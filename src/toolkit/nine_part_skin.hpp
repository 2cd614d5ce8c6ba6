#pragma once
// A 15 by 15 skin picture cut into nine 5 by 5 parts (corners, edges,
// centre) and drawn over any rectangle: corners as they are, edges and
// centre stretched, all tinted by the drawing colour and alpha.
#include <array>
#include <string_view>

#include "platform/image.hpp"

namespace toolkit {

class NinePartSkin {
  public:
    static constexpr int kPart = 5;
    enum Piece { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTRE, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };

    // Cuts the picture anew. A missing file leaves no parts, so nothing is
    // drawn; a smaller picture leaves the pixels it lacks transparent.
    void Load(std::string_view path);
    void Cut(const platform::Pixmap& pixels);

    void Draw(float x, float y, float w, float h) const;
    // The corners and edges without the centre.
    void DrawFrame(float x, float y, float w, float h) const;
    // Only the centre part stretched over the rectangle.
    void DrawCentre(float x, float y, float w, float h) const;

    const platform::ImageRef& Part(int piece) const { return parts_[piece]; }

  private:
    std::array<platform::ImageRef, 9> parts_;
};

// A thumb picture cut into two caps and a middle: 15 by 7 for the vertical
// thumb (rows 0-2, 3, 4-6), 7 by 15 for the horizontal one (columns).
class ThumbSkin {
  public:
    enum Piece { START_CAP, MIDDLE, END_CAP };

    void Load(std::string_view vertical_path, std::string_view horizontal_path);

    const platform::ImageRef& Vertical(int piece) const { return vertical_[piece]; }
    const platform::ImageRef& Horizontal(int piece) const { return horizontal_[piece]; }

  private:
    std::array<platform::ImageRef, 3> vertical_;
    std::array<platform::ImageRef, 3> horizontal_;
};

// The pixels of a loaded picture copied into a new image, pixel by pixel.
platform::ImageRef CopyArea(const platform::Pixmap& pixels, int x, int y, int w, int h);

}  // namespace toolkit
