#pragma once
// One column of a table: its heading, widths and the colours of its own
// that override the table's for one colour kind (0 rows, 1 the selected
// row, 2 the header).
#include <array>
#include <optional>
#include <string>

#include "platform/image.hpp"
#include "toolkit/colour_helpers.hpp"
#include "toolkit/gadget.hpp"

namespace toolkit {

class zim_TTableColumn {
  public:
    static constexpr int kKinds = 3;

    std::string gHeading;
    platform::ImageRef gImage;  // drawn in the header before the heading
    int gCentre = 0;
    int gWidth = 0;      // 0 hides the column
    int gReduction = 0;  // taken off while the table's scroll bar shows
    int gX = 0;          // the heading's offset in its cell
    int gImageY = 0;
    int gImageWidth = 0;  // room for a picture in every cell; 0 = none
    std::array<std::optional<Colour>, kKinds> gColour;
    std::array<std::optional<Colour>, kKinds> gTextColour;
    std::array<float, kKinds> gAlpha{-1.0f, -1.0f, -1.0f};  // below 0: the table's
    std::array<float, kKinds> gTextAlpha{-1.0f, -1.0f, -1.0f};

    static zim_TTableColumn Create(int width, std::string heading, platform::ImageRef image, int image_width,
                                   int centre);

    int Refresh(int item_height, const FontRef& font);
    // Never below 0, also for a hidden column that was narrowed before.
    int GetWidth() const;
    int SetColour(int r, int g, int b, int kind);
    int SetTextColour(int r, int g, int b, int kind);
    int SetAlpha(float alpha, int kind);
    int SetTextAlpha(float alpha, int kind);
    int ResetColours(int kind);
    int HasColour(int kind) const;
    int HasTextColour(int kind) const;
    int HasAlpha(int kind) const;
    int HasTextAlpha(int kind) const;

    // Where content of the given width starts in a cell of this column,
    // with room left for a picture when there is one.
    int ContentX(std::string_view text, bool with_picture, const FontRef& font) const;
};

// The kinds a caller may name.
inline bool IsColourKind(int kind) {
    return kind >= 0 && kind < zim_TTableColumn::kKinds;
}

// Drops a picture that is wider than the room or leaves less than 2 pixels
// above it; returns its y offset in the cell.
int FitCellPicture(platform::ImageRef& picture, int image_width, int item_height);

}  // namespace toolkit
