#pragma once
// An invisible container that lines its visible children up: alignment 0
// from the left (top) edge, 1 centred on the middle, 2 from the right
// (bottom) edge. It lays out only when refreshed (moved or resized).
#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TGroup : public zim_TGadget {
  public:
    int gXAlign = 0, gYAlign = 0;
    int gXGap = 5, gYGap = 5;

    int SetAlign(int x_align, int y_align);
    int SetGap(int x_gap, int y_gap);
    int Refresh() override;
    // The base drawing does not look at the hidden flag: a hidden group
    // must not draw its children either.
    int Render(float x, float y) override;

    static zim_TGroup* Create(std::string_view name, int x, int y, int w, int h, int x_align, int y_align,
                              zim_TGadget* parent);
};

zim_TGroup* zim_CreateGroup(std::string_view name, int x, int y, int w, int h, int x_align, int y_align,
                            zim_TGadget* parent);

}  // namespace toolkit
