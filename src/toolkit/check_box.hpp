#pragma once
// A tick box with a caption to its right (or its left); a release after a
// press on it toggles it and reports the new state.
#include <string>

#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TCheckBox : public zim_TGadget {
  public:
    static constexpr int LEFT_ALIGN = 0;   // box at the given x, caption to its right
    static constexpr int RIGHT_ALIGN = 1;  // box ending at the given x, caption to its left

    int gTicked = 0;
    std::string gText;
    int gCapX = 0;  // caption x in the parent
    int gImgX = 0;  // box x in the parent
    int gAlign = LEFT_ALIGN;
    int gOrigX = 0;

    int SetAlign(int align);
    int SetText(std::string_view text);
    int Toggle();
    int SetState(int ticked);
    int GetState() const { return gTicked; }

    int Render(float x, float y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    int Refresh() override;
    int PositionGadget(float x, float y) override;
    int MoveGadget(float dx, float dy) override;

    static zim_TCheckBox* Create(std::string_view name, std::string_view text, int x, int y, int align,
                                 zim_TGadget* parent);
    static void RefreshSkin();
};

zim_TCheckBox* zim_CreateCheckBox(std::string_view name, std::string_view text, int x, int y, int align,
                                  zim_TGadget* parent);

}  // namespace toolkit
