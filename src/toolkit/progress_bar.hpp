#pragma once
// A value from 0 to 100 shown as a filled bar with a centred caption. It
// has two colours of its own, the background (kind 0) and the fill (1).
#include <array>
#include <string>

#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TProgressBar : public zim_TGadget {
  public:
    int gCapX = 0;
    // Hides the base body colour, which the bar does not use.
    std::array<Colour, 2> gColour{Colour{255, 255, 255}, Colour{255, 0, 0}};
    int gValue = 0;
    std::string gText;

    int SetText(std::string_view text);
    // Limited to 0..100; reported on every call.
    int SetValue(int value);
    int GetValue() const { return gValue; }

    int Render(float x, float y) override;
    int SetColour(int r, int g, int b, int kind = 0, int column = 0) override;
    int HexColour(std::string_view hex, int kind = 0, int column = 0) override;
    int Refresh() override;
    // The bar keeps its colours; only its caption follows the interface.
    void ApplyGUIColours(std::string_view gadget_colour, std::string_view text_colour, float alpha) override;

    static zim_TProgressBar* Create(std::string_view name, std::string_view text, int x, int y, int w, int h,
                                    zim_TGadget* parent);
    static void RefreshSkin();
};

zim_TProgressBar* zim_CreateProgressBar(std::string_view name, std::string_view text, int x, int y, int w,
                                        int h, zim_TGadget* parent);

}  // namespace toolkit
