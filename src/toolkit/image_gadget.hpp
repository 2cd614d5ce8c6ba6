#pragma once
// A picture stretched over its frame, or at its natural size aligned in it.
#include <string>

#include "platform/image.hpp"
#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TImage : public zim_TGadget {
  public:
    platform::ImageRef gImage;
    std::string gURL;
    int gXAlign = 0, gYAlign = 0;
    int gFit = 1;
    int gOx = 0, gOy = 0, gOw = 0, gOh = 0;  // the frame given at creation

    int SetFit(int flag);
    int SetImage(const platform::ImageRef& image);
    int SetXAlign(int align);
    int SetYAlign(int align);

    int Render(float x, float y) override;
    // Changes the frame itself; values of 0 or less leave that side.
    int SetDimensions(float w, float h) override;
    int Refresh() override;

    static zim_TImage* Create(std::string_view name, std::string_view path, int x, int y, int w, int h,
                              int fit, zim_TGadget* parent);
};

zim_TImage* zim_CreateImage(std::string_view name, std::string_view path, int x, int y, int w, int h, int fit,
                            zim_TGadget* parent);

}  // namespace toolkit
