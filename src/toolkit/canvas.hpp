#pragma once
// An area the application draws itself through a callback, in the canvas's
// own coordinates; with events on, presses report their position.
#include <functional>

#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TCanvas : public zim_TGadget {
  public:
    std::function<void()> fDraw;
    int gBackground = 1;  // clear with the body colour first
    int gEvents = 0;

    int SetBackground(int flag);
    int SetDraw(std::function<void()> draw);
    int SetEvents(int flag);

    int Render(float x, float y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;

    static zim_TCanvas* Create(std::string_view name, int x, int y, int w, int h, zim_TGadget* parent);

  private:
    void RaisePointerEvent(int id, int x, int y);
};

zim_TCanvas* zim_CreateCanvas(std::string_view name, int x, int y, int w, int h, zim_TGadget* parent);

}  // namespace toolkit
