/*
 * Lays out wrapped text once and draws it from the stored result. The setters store their value
 * and call Refresh, which wraps gOrigText into gText through WrapWords and fills gTX and gTY with
 * one offset per line. Render then draws those lines at those offsets without measuring again.
 * Code that changes gW, gH or gFont directly has to call Refresh afterwards, or the old layout
 * stays on show.
 */
#include "toolkit/label.hpp"

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "toolkit/string_helpers.hpp"

namespace toolkit {

// The result has at least one line, an empty one for an empty text. width and max_width are
// separate because Refresh takes the padding off max_width, while a gadget width of 0 must still
// mean no wrapping.
std::vector<std::string> WrapWords(std::string_view text, const FontRef& font, float width, int max_width) {
    if (width == 0) return {std::string(text)};
    std::vector<std::string> lines(1);
    // A line still without text takes the next word whatever its width, so
    // a leading space never leaves an empty line of its own.
    for (const std::string& word : StringToArray(text, " ")) {
        if (lines.back().empty()) {
            lines.back() = word;
        } else if (TextWidthIn(font, lines.back() + " " + word) <= max_width) {
            lines.back() += " " + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

zim_TLabel* zim_TLabel::Create(std::string_view name, std::string_view text, int x, int y, int w, int h,
                               int x_align, int y_align, zim_TGadget* parent) {
    zim_TLabel* label = NewGadget<zim_TLabel>();
    // The size has to be in place before the setters run, because their Refresh wraps and aligns
    // by gW and gH.
    label->PopulateGadget(name, x, y, w, h, parent);
    label->SetXAlign(x_align);
    label->SetYAlign(y_align);
    label->SetText(text);
    return label;
}

zim_TLabel* zim_CreateLabel(std::string_view name, std::string_view text, int x, int y, int w, int h,
                            int x_align, int y_align, zim_TGadget* parent) {
    return zim_TLabel::Create(name, text, x, y, w, h, x_align, y_align, parent);
}

int zim_TLabel::SetText(std::string_view text) {
    gOrigText = std::string(text);
    return Refresh();
}

int zim_TLabel::SetXAlign(int align) {
    gXAlign = align;
    return Refresh();
}

int zim_TLabel::SetYAlign(int align) {
    gYAlign = align;
    return Refresh();
}

int zim_TLabel::SetBackground(int flag) {
    gBackground = flag;
    return Refresh();
}

int zim_TLabel::Refresh() {
    int max_width = int(gW);
    int pad = 0;
    // With a background drawn, the text keeps 2 pixels clear of its edges, so 4 come off the
    // wrapping width.
    if (gBackground) {
        max_width -= 4;
        pad = 2;
    }
    gText = WrapWords(gOrigText, gFont, gW, max_width);
    const int line_height = TextHeightIn(gFont, "yY") + 3;
    // The 3 pixels of spacing lie between lines, so the last line gives its share back. Two lines
    // with a line_height of 15 make 27; in a gH of 40 the middle case starts them at 20 - 13 = 7.
    const int total = int(gText.size()) * line_height - 3;
    int top = 0;
    switch (gYAlign) {
        case 0:
            top = pad;
            break;
        case 1:
            top = int(gH / 2 - float(total / 2));
            break;
        case 2:
            top = int(gH - float(total + pad));
            break;
        default:
            break;
    }
    gTX.assign(gText.size(), 0);
    gTY.assign(gText.size(), 0);
    for (std::size_t i = 0; i < gText.size(); ++i) {
        const int line_width = TextWidthIn(gFont, gText[i]);
        switch (gXAlign) {
            case 0:
                gTX[i] = pad;
                break;
            case 1:
                gTX[i] = int(gW / 2) - line_width / 2;
                break;
            case 2:
                gTX[i] = int(gW - float(line_width + pad));
                break;
            default:
                break;
        }
        gTY[i] = top + line_height * int(i);
    }
    return 0;
}

int zim_TLabel::Render(float x, float y) {
    if (gHidden) return 0;
    platform::SetImageFont(gFont);
    // The origin is cut to whole pixels, and the integer line offsets keep the text on them.
    const float lx = float(int(x + gX)), ly = float(int(y + gY));
    if (gBackground) {
        platform::SetColor(gColour[0], gColour[1], gColour[2]);
        platform::SetAlpha(gAlpha);
        platform::DrawRect(lx, ly, gW, gH);
    }
    platform::SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    platform::SetAlpha(gTextAlpha);
    for (std::size_t i = 0; i < gText.size(); ++i)
        platform::DrawText(gText[i], lx + float(gTX[i]), ly + float(gTY[i]));
    return zim_TGadget::Render(x, y);
}

int zim_TLabel::UpdateMouseDown(int, int) {
    gState = MOUSEDOWN_STATE;
    return 0;
}

}  // namespace toolkit
