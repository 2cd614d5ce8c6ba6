#pragma once
// A framed window onto content larger than itself: scroll bars beside it
// (siblings in its parent, so they stay put) shift its children.
#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TScrollBar;

class zim_TScrollBox : public zim_TGadget {
  public:
    static constexpr int V_SCROLL = 1, H_SCROLL = 2, B_SCROLL = 3;

    int gOX = 0, gOY = 0;  // minus the bars' values
    int gBackground = 1;   // 1 outline, 2 filled, else nothing
    zim_TScrollBar* gHScroll = nullptr;
    zim_TScrollBar* gVScroll = nullptr;

    int SetBackground(int style);
    // which 0 names the vertical bar, any other value the horizontal one;
    // a bar the box lacks is left alone.
    int SetScrollColour(int r, int g, int b, int which);
    int HexScrollColour(std::string_view hex, int which);
    int SetScrollAlpha(float alpha, int which);

    int Render(float x, float y) override;
    int Update(int x, int y) override;

    static zim_TScrollBox* Create(std::string_view name, int x, int y, int w, int h, int kind,
                                  int content_width, int content_height, zim_TGadget* parent);

  private:
    zim_TScrollBar* Bar(int which) const;
};

zim_TScrollBox* zim_CreateScrollBox(std::string_view name, int x, int y, int w, int h, int kind,
                                    int content_width, int content_height, zim_TGadget* parent);

}  // namespace toolkit
