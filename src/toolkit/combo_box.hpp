#pragma once
// A one-line box showing the selected item of a list; a click drops the
// list down (above the box when it would pass the bottom of the screen).
// Every change of the selection reports GadgetSelect from the box with the
// item's data, its index in y and its extra object. Index -2 is the
// selected item wherever an index is taken.
#include <string>

#include "platform/image.hpp"
#include "toolkit/pop_up.hpp"

namespace toolkit {

class zim_TComboMenu;

class zim_TComboBox : public PopUpOwner {
  public:
    std::string gDefText;  // shown while nothing is selected
    std::string gText;
    platform::ImageRef gIcon;
    int gIconWidth = 0;  // 0: icons are not shown
    int gIconY = 0;
    zim_TComboMenu* gMenu = nullptr;

    int SetIconWidth(int width);
    int SetBoxText(std::string_view text);
    int UpdateCombo();
    int AddItem(std::string_view text, int data, Object extra, platform::ImageRef icon);
    int RemoveItem(int index);
    int ClearItems();
    int CountItems() const;
    int SelectItem(int index);
    int SelectData(int data);
    int SelectedItem() const;
    std::string SelectedText() const;
    int SelectedData() const;
    std::string GetText(int index) const;
    int GetData(int index) const;
    Object GetExtra(int index) const;
    platform::ImageRef GetIcon(int index) const;
    int GetIconY(int index) const;
    int SetText(int index, std::string_view text);
    int SetExtra(int index, Object extra);
    int SetData(int index, int data);
    int SetIcon(int index, platform::ImageRef icon);
    int Open(int x, int y) override;
    int Close();

    int Render(float x, float y) override;

    // Menu width 0 takes the box width, menu height 0 gives 200, item
    // height 0 gives 20.
    static zim_TComboBox* Create(std::string_view name, std::string_view default_text, int x, int y,
                                 int width, int height, int menu_width, int menu_height, int item_height,
                                 zim_TGadget* parent);
    static void RefreshSkin();

  protected:
    float PopUpHeight() const override;
};

zim_TComboBox* zim_CreateComboBox(std::string_view name, std::string_view default_text, int x, int y,
                                  int width, int height, int menu_width, int menu_height, int item_height,
                                  zim_TGadget* parent);

}  // namespace toolkit
