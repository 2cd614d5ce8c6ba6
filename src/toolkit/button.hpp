#pragma once
// Buttons in three forms: a skinned rectangle with a centred caption, a
// picture, and a round picture. Held, a button reports GadgetAction every
// frame; released anywhere, GadgetSelect, and then it switches to its
// linked screen, if any. Over the pointer it shows its tooltip.
#include <string>

#include "platform/image.hpp"
#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TLabel;
class zim_TScreen;

class zim_TButton : public zim_TGadget {
  public:
    zim_TLabel* gLabel = nullptr;  // the caption of a text button
    int gImgX = 0, gImgY = 0;      // the picture's top left in the parent
    int gCircle = 0;
    int gRadius = 0;
    platform::ImageRef gButtonImage;
    int gBackground = 1;
    zim_TScreen* gLink = nullptr;
    std::string gTip;

    int SetText(std::string_view text);
    int SetImage(const platform::ImageRef& image);
    int LoadImage(std::string_view path);
    int SetLink(zim_TScreen* screen);
    int SetNameLink(std::string_view name);
    int SetBackground(int flag);

    int Render(float x, float y) override;
    int Update(int x, int y) override;
    int UpdateMouseOver(int x, int y) override;
    int UpdateMouseDown(int x, int y) override;
    int UpdateMouseRelease(int x, int y) override;
    int SetTopLeft(float x, float y) override;
    int SetTextColour(int r, int g, int b, int kind = 0, int column = 0) override;
    int SetFont(std::string_view name) override;
    int Refresh() override;

    static zim_TButton* Create(std::string_view name, std::string_view text, int x, int y, int w, int h,
                               zim_TGadget* parent);
    static zim_TButton* CreateImg(std::string_view name, std::string_view path, int x, int y, int w, int h,
                                  zim_TGadget* parent);
    // (x, y) is the centre.
    static zim_TButton* CreateCircle(std::string_view name, std::string_view path, int x, int y, int radius,
                                     zim_TGadget* parent);
    static void RefreshSkin();

  protected:
    bool PointerOver(int x, int y) override;

  private:
    void DrawTooltip() const;
};

zim_TButton* zim_CreateButton(std::string_view name, std::string_view text, int x, int y, int w, int h,
                              zim_TGadget* parent);
zim_TButton* zim_CreateImageButton(std::string_view name, std::string_view path, int x, int y, int w, int h,
                                   zim_TGadget* parent);
zim_TButton* zim_CreateCircleButton(std::string_view name, std::string_view path, int x, int y, int radius,
                                    zim_TGadget* parent);

}  // namespace toolkit
