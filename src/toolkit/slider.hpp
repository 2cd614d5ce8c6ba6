#pragma once
// Picks a whole number in a range by dragging a thumb along a track, or by
// one step towards a click beside the thumb. A vertical slider has the
// start of its range at the bottom.
#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TSlider : public zim_TGadget {
  public:
    static constexpr int NO_PART = 0, BAR_PART = 1, BIGDEC_PART = 4, BIGINC_PART = 5;
    static constexpr int VERT_ALIGN = 0, HORIZ_ALIGN = 1;
    static constexpr int kThumbLength = 15;

    int gAlign = VERT_ALIGN;
    int gSX = 0, gSY = 0;  // start of the track in the parent
    int gSLen = 0;         // track length
    int gValue = 0;
    int gStartVal = 0, gEndVal = 0;
    float gUnit = 0;  // pixels per step
    int gInc = 1;
    int gStart = 0;  // the thumb's leading edge in the parent
    int gLength = kThumbLength;
    int gPart = NO_PART;
    int gGrab = 0;

    // Limited to the range; reported on every call.
    int SetValue(int value);
    int GetValue() const { return gValue; }
    // The value at a pointer distance from the track's start.
    int SetPosition(int offset);
    int SetRange(int start, int end);
    int SetIncrement(int step);
    int UpdateUnitLength();
    int UpdateBarPos();

    int Render(float x, float y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    void LoseHold() override;

    static zim_TSlider* Create(std::string_view name, int x, int y, int length, int align, int start, int end,
                               int step, zim_TGadget* parent);
    static void RefreshSkin();

  private:
    void TakePart(int x, int y);
    void RenderVertical(float x, float y);
    void RenderHorizontal(float x, float y);
};

zim_TSlider* zim_CreateSlider(std::string_view name, int x, int y, int length, int align, int start, int end,
                              int step, zim_TGadget* parent);

}  // namespace toolkit
