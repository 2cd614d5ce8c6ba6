#pragma once
// The drop-down list of a combo box: a skinned frame around a one-column
// table, floating over the screen as one of the toolkit's extras. While it
// shows, nothing on the screen below reacts; a press that the list does not
// take closes it.
#include <string>

#include "platform/image.hpp"
#include "toolkit/pop_up.hpp"

namespace toolkit {

class zim_TComboBox;
class zim_TTable;

class zim_TComboMenu : public PopUpPanel {
  public:
    zim_TTable* gTable = nullptr;
    int gMaxH = 0;
    zim_TComboBox* gCombo = nullptr;

    int Render(float x, float y) override;
    int Refresh() override;

    int ProcessEvents() override;
    int SetIconWidth(int width);
    int AddItem(std::string_view text, int data, Object extra, platform::ImageRef icon);
    int RemoveItem(int index);
    int ClearItems();
    int CountItems() const;
    int SelectItem(int index);
    int SelectedItem() const;
    std::string SelectedText() const;
    int SelectedData() const;
    std::string GetText(int index) const;
    int GetData(int index) const;
    Object GetExtra(int index) const;
    int SetText(int index, std::string_view text);
    int SetExtra(int index, Object extra);
    int SetData(int index, int data);
    int SetIcon(int index, platform::ImageRef icon);
    int Activate(int x, int y) override;
    int Deactivate() override;

    static zim_TComboMenu* Create(std::string_view name, int x, int y, int width, int height, int item_height,
                                  zim_TComboBox* combo);
    static void RefreshSkin();
};

}  // namespace toolkit
