#pragma once
// Word-wrapped text aligned in a rectangle; also the caption of every text
// button. A label never takes the press: it goes to the gadget below.
#include <string>
#include <vector>

#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TLabel : public zim_TGadget {
  public:
    std::string gOrigText;
    std::vector<std::string> gText;  // the wrapped lines
    int gXAlign = 0;                 // 0 left, 1 centre, 2 right
    int gYAlign = 0;                 // 0 top, 1 middle, 2 bottom
    std::vector<int> gTX, gTY;       // each line's offset in the label
    int gBackground = 0;

    int SetText(std::string_view text);
    std::string GetText() const { return gOrigText; }
    int SetXAlign(int align);
    int SetYAlign(int align);
    int SetBackground(int flag);

    int Render(float x, float y) override;
    int UpdateMouseDown(int x, int y) override;
    int Refresh() override;

    static zim_TLabel* Create(std::string_view name, std::string_view text, int x, int y, int w, int h,
                              int x_align, int y_align, zim_TGadget* parent);
};

// Any name, the empty one included.
zim_TLabel* zim_CreateLabel(std::string_view name, std::string_view text, int x, int y, int w, int h,
                            int x_align, int y_align, zim_TGadget* parent);

// Lines filled greedily with words split on single spaces, each no wider
// than max_width unless it holds a single word; a width of 0 means no wrap.
std::vector<std::string> WrapWords(std::string_view text, const FontRef& font, float width, int max_width);

}  // namespace toolkit
