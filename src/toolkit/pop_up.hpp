#pragma once
// What the drop-down list of a combo box and the pop-ups of date and search
// boxes share. A pop-up floats over the screen as one of the toolkit's
// extras and takes the mouse while it shows; a press that none of its
// gadgets takes closes it. Its owner is a one-line box that opens it below
// itself (above when it would pass the bottom of the screen) on release.
#include "toolkit/gadget.hpp"
#include "toolkit/nine_part_skin.hpp"

namespace toolkit {

class PopUpPanel : public zim_TGadget {
  public:
    int Update(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    // Acts on the events the pop-up's gadgets raised in this update.
    virtual int ProcessEvents() { return 0; }
    // Opens at (x, y) in screen coordinates.
    virtual int Activate(int x, int y) = 0;
    virtual int Deactivate() = 0;

  protected:
    // Places the pop-up at (x, y) on the screen, shows it, gives it the
    // mouse and reports GadgetOpen.
    void OpenAt(int x, int y);
    // Ends the hold without a release (a choice was made).
    void LetGo();
    void DrawBody(const NinePartSkin& skin, float x, float y) const;
};

class PopUpOwner : public zim_TGadget {
  public:
    virtual int Open(int x, int y) = 0;

    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;

  protected:
    virtual float PopUpHeight() const = 0;
    // Opens the box's pop-up at (x, y) and reports GadgetOpen from the box
    // with the pop-up.
    int OpenPopUp(PopUpPanel& panel, int x, int y);
    int ClosePopUp(PopUpPanel& panel);
};

}  // namespace toolkit
