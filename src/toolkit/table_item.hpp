#pragma once
// One row of a table (and so one item of a combo box or a search result):
// a text and a picture per cell, and an int and an object for the caller.
#include <string>
#include <vector>

#include "platform/image.hpp"
#include "toolkit/object.hpp"
#include "toolkit/table_column.hpp"

namespace toolkit {

class zim_TTableItem {
  public:
    std::vector<std::string> gText;
    std::vector<platform::ImageRef> gImage;
    std::vector<int> gImageY;
    std::vector<int> gX;
    int gData = 0;
    Object gExtra;

    static zim_TTableItem Create(std::vector<std::string> texts, int data, Object extra,
                                 std::vector<platform::ImageRef> images);

    // Outside the cells: "", nullptr, 0; setters do nothing.
    std::string GetText(int column) const;
    const std::vector<std::string>& GetAllText() const { return gText; }
    platform::ImageRef GetImage(int column) const;
    const std::vector<platform::ImageRef>& GetAllImages() const { return gImage; }
    int GetImageY(int column) const;
    int GetData() const { return gData; }
    Object GetExtra() const { return gExtra; }
    int SetText(int column, std::string_view text);
    int SetImage(int column, platform::ImageRef image);
    // Cut or padded to the row's cell count.
    int SetAllText(std::vector<std::string> texts);
    int SetAllImages(std::vector<platform::ImageRef> images);
    int SetData(int value);
    int SetExtra(Object object);
    int Refresh(int item_height, const std::vector<zim_TTableColumn>& columns, const FontRef& font);
};

}  // namespace toolkit
