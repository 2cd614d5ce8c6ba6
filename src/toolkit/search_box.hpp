#pragma once
// A box showing one chosen entry that opens a search pop-up: a "None"
// button, a search field and a result table. Confirming the field calls the
// application's search function, which fills the results; choosing a row
// (or "None") sets the entry and reports GadgetSelect from the box.
#include <functional>
#include <string>

#include "platform/image.hpp"
#include "toolkit/pop_up.hpp"

namespace toolkit {

class zim_TButton;
class zim_TSearchPanel;
class zim_TTable;
class zim_TTextField;
class zim_TSearchBox;

// Called with the box and the typed text; it clears the box's items and
// adds one for each match. Its result is not used.
using zim_SearchFunction = std::function<int(zim_TSearchBox*, std::string_view)>;

class zim_TSearchBox : public PopUpOwner {
  public:
    std::string gText;
    int gData = 0;
    platform::ImageRef gIcon;
    int gIconY = 0;
    int gIconWidth = 0;  // 0: pictures are not shown
    int gNull = 0;       // the data of "no entry"
    zim_SearchFunction fSearch;
    zim_TSearchPanel* gSearchPanel = nullptr;

    int SetIconWidth(int width);
    int SetText(std::string_view text);
    std::string GetText() const { return gText; }
    int SetData(int data);
    int GetData() const { return gData; }
    int SetIcon(platform::ImageRef image);
    int ClearItems();
    int AddItem(std::string_view text, int data, platform::ImageRef image);
    // An empty text means no entry: "[None]" with the null data.
    int SetAll(std::string_view text, int data, platform::ImageRef image);
    int SetSearch(zim_SearchFunction callback);
    int Search(std::string_view text);
    int Open(int x, int y) override;
    int Close();

    int Render(float x, float y) override;

    static zim_TSearchBox* Create(std::string_view name, int x, int y, int w, int h, int panel_width,
                                  int panel_height, int item_height, int null_data, zim_TGadget* parent);
    static void RefreshSkin();

  protected:
    float PopUpHeight() const override;
};

zim_TSearchBox* zim_CreateSearchBox(std::string_view name, int x, int y, int w, int h, int panel_width,
                                    int panel_height, int item_height, int null_data, zim_TGadget* parent);

class zim_TSearchPanel : public PopUpPanel {
  public:
    zim_TSearchBox* gSearchBox = nullptr;
    zim_TTextField* gSearch = nullptr;
    zim_TTable* gResults = nullptr;
    zim_TButton* gNull = nullptr;

    int Render(float x, float y) override;
    // The search field's confirmed text runs the search instead of being
    // reported.
    bool TakeConfirmedText(std::string_view text) override;

    int ProcessEvents() override;
    int Activate(int x, int y) override;
    int Deactivate() override;
    int SelectItem(std::string_view text, int data, platform::ImageRef image);

    static zim_TSearchPanel* Create(std::string_view name, int width, int height, int item_height,
                                    zim_TSearchBox* search_box);
    static void RefreshSkin();
};

zim_TSearchPanel* zim_CreateSearchPanel(std::string_view name, int width, int height, int item_height,
                                        zim_TSearchBox* search_box);

}  // namespace toolkit
