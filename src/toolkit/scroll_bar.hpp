#pragma once
// A vertical or horizontal scroll bar: arrow buttons at its ends, a bar
// that can be dragged along the track, and page steps on the track beside
// it. Arrows and page steps act once, on release; the wheel steps it while
// the pointer is over it.
#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TScrollBar : public zim_TGadget {
  public:
    static constexpr int NO_PART = 0, BAR_PART = 1, DEC_PART = 2, INC_PART = 3, BIGDEC_PART = 4,
                         BIGINC_PART = 5;
    static constexpr int VERT_ALIGN = 0, HORIZ_ALIGN = 1;
    static constexpr int kThickness = 15;  // also the side of each arrow button

    int gAlign = VERT_ALIGN;
    int gValue = 0;  // 0 to gMax - gRange
    int gRange = 0;  // the visible part
    int gMax = 0;    // the whole
    float gUnit = 0.0f;
    int gBig = 10;
    int gInc = 1;
    float gStart = 0.0f;  // where the bar begins, in the parent
    float gLength = 0.0f;
    int gPart = NO_PART;
    int gGrab = 0;
    int gOZ = 0;

    int SetValue(int value);
    int GetValue() const { return gValue; }
    int SetPosition(float position);
    int SetLength(int pixels);
    int SetRange(int range);
    int SetMax(int maximum);
    int GetRange() const { return gRange; }
    int GetMax() const { return gMax; }
    int SetInc(int step);
    int SetBigInc(int step);
    int UpdateBarLength();
    int UpdateBarPos();
    // One small step towards the wheel's turn when it moved since
    // last_wheel was taken, however many notches it moved (tables keep
    // their own last position and step their bar with it).
    void StepWithWheel(int& last_wheel);

    int Update(int x, int y) override;
    int Render(float x, float y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    void LoseHold() override;

    static zim_TScrollBar* Create(std::string_view name, int x, int y, int length, int horizontal,
                                  int maximum, int range, zim_TGadget* parent);
    static void RefreshSkin();

  private:
    // The largest value: never below 0, even when the range exceeds the
    // whole.
    int Limit() const;
    void TakePart(int ax, int ay, int px, int py);
    void RenderVertical(float sx, float sy, float px);
    void RenderHorizontal(float sx, float sy, float py);
};

zim_TScrollBar* zim_CreateScrollBar(std::string_view name, int x, int y, int length, int horizontal,
                                    int maximum, int range, zim_TGadget* parent);

}  // namespace toolkit
