#pragma once
// Drawing helpers shared by the screens and the race display.
#include <array>

#include "platform/image.hpp"

namespace toolkit {
class zim_TSlider;
}

namespace core {

// Alpha blending with the given alpha and colour, no rotation; scale,
// origin and viewport stay as they are.
void SetDrawing(int r, int g, int b, float alpha);

// The nine 5 by 5 pieces of the skin's panel picture: corners, edges and
// centre, row by row.
std::array<platform::ImageRef, 9>& PanelPieces();

// Cuts "Skin/graphics/panel.png" into PanelPieces().
void SetUpPanelImages();

// A panel rectangle painted from the nine pieces in a colour and alpha.
void DrawPanel(int x, int y, int w, int h, int r, int g, int b, float alpha);

// Range, increment and value of an option slider, without letting the
// events those changes raise reach the dispatcher.
void SetUpSlider(toolkit::zim_TSlider* slider, int min, int max, int value, int increment);

}  // namespace core
