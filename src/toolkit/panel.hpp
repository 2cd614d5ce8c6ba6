#pragma once
// The container: draws the skin body and its children. A panel never holds
// the mouse; the topmost panel under the pointer takes the focus for the
// pass and only it (and panels nested in it) pass the update down.
#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TPanel : public zim_TGadget {
  public:
    int gBackground = 1;
    int gBorder = 1;

    int BackgroundOn();
    int BackgroundOff();
    int BorderOn();
    int BorderOff();

    int Render(float x, float y) override;
    int Update(int x, int y) override;

    // Every panel, nested or not, is put on the toolkit's panel list.
    static zim_TPanel* Create(std::string_view name, int x, int y, int w, int h, zim_TGadget* parent);
    static void RefreshSkin();

  private:
    bool ChildrenMayTakeInput(int x, int y);
};

zim_TPanel* zim_CreatePanel(std::string_view name, int x, int y, int w, int h, zim_TGadget* parent);

}  // namespace toolkit
