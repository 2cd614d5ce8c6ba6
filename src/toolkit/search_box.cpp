/*
 * Holds the chosen entry of a search box and passes list and search work to the pop-up panel it
 * creates. Search hands the typed text to the application's callback, which refills the panel's
 * table through ClearItems and AddItem. A chosen row comes back from the panel through SetAll,
 * which stores text, data and icon together and raises the select event. SetText, SetData and
 * SetIcon on their own change the entry without an event.
 */
#include "toolkit/search_box.hpp"

#include "toolkit/box_skin.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/table.hpp"

namespace toolkit {

void zim_TSearchBox::RefreshSkin() {
    SkinOf<zim_TSearchBox>().Load("/graphics/combobox.png", "/graphics/search.png");
}

zim_TSearchBox* zim_TSearchBox::Create(std::string_view name, int x, int y, int w, int h, int panel_width,
                                       int panel_height, int item_height, int null_data,
                                       zim_TGadget* parent) {
    zim_TSearchBox* box = NewGadget<zim_TSearchBox>();
    box->PopulateGadget(name, x, y, w, h, parent);
    box->gSearchPanel =
        zim_CreateSearchPanel(std::string(name) + ":Panel", panel_width, panel_height, item_height, box);
    // Must precede SetAll, which reads gNull for an empty text: with null_data -1 the new box
    // starts as "[None]" with data -1. This first SetAll raises a select event too.
    box->gNull = null_data;
    box->SetAll("", 0, nullptr);
    return box;
}

zim_TSearchBox* zim_CreateSearchBox(std::string_view name, int x, int y, int w, int h, int panel_width,
                                    int panel_height, int item_height, int null_data, zim_TGadget* parent) {
    if (name.empty()) return nullptr;
    return zim_TSearchBox::Create(name, x, y, w, h, panel_width, panel_height, item_height, null_data,
                                  parent);
}

int zim_TSearchBox::SetIconWidth(int width) {
    if (width < 0) return 0;
    // Column 0 of the results gets the same width, so rows and box show pictures in equal room. A
    // negative width changes nothing.
    gSearchPanel->gResults->SetImageWidth(0, width);
    gIconWidth = width;
    return 0;
}

int zim_TSearchBox::SetText(std::string_view text) {
    gText = std::string(text);
    return 0;
}

int zim_TSearchBox::SetData(int data) {
    gData = data;
    return 0;
}

int zim_TSearchBox::SetIcon(platform::ImageRef image) {
    if (!image) {
        gIcon = nullptr;
        return 0;
    }
    gIconY = int((gH - float(image->Height())) / 2);
    // A picture that is too large is dropped, not scaled. With gH 20, one 16 high passes the limit
    // of 18 and sits at gIconY 2. The test uses the current gIconWidth, so set the width before
    // the icon; at width 0 real pictures fail.
    const bool fits = image->Width() <= gIconWidth && float(image->Height()) <= gH - 2;
    gIcon = fits ? std::move(image) : nullptr;
    return 0;
}

int zim_TSearchBox::ClearItems() {
    return gSearchPanel->gResults->ClearItems();
}

int zim_TSearchBox::AddItem(std::string_view text, int data, platform::ImageRef image) {
    return gSearchPanel->gResults->AddItem({std::string(text)}, data, {}, {std::move(image)});
}

int zim_TSearchBox::SetAll(std::string_view text, int data, platform::ImageRef image) {
    std::string shown(text);
    // Data and picture passed along with an empty text are discarded.
    if (shown.empty()) {
        shown = "[None]";
        data = gNull;
        image = nullptr;
    }
    SetText(shown);
    SetData(data);
    SetIcon(std::move(image));
    // Raised last, so the box already holds the new entry.
    zim_CreateEvent(EVENT_GADGET_SELECT, this, gData, 0, 0, gText);
    return 0;
}

int zim_TSearchBox::SetSearch(zim_SearchFunction callback) {
    fSearch = std::move(callback);
    return 0;
}

int zim_TSearchBox::Search(std::string_view text) {
    // Without a callback the search does nothing; calling an empty std::function would throw.
    if (fSearch) fSearch(this, text);
    return 0;
}

int zim_TSearchBox::Open(int x, int y) {
    return OpenPopUp(*gSearchPanel, x, y);
}

int zim_TSearchBox::Close() {
    return ClosePopUp(*gSearchPanel);
}

int zim_TSearchBox::Render(float x, float y) {
    if (gHidden) return 0;
    const float bx = float(int(gX + x)), by = float(int(gY + y));
    SkinOf<zim_TSearchBox>().Draw(*this, bx, by, gText, gIcon, gIconY, gIconWidth, bx + gW - 16,
                                  by + (gH - 2) / 2 - 4);
    return zim_TGadget::Render(x, y);
}

float zim_TSearchBox::PopUpHeight() const {
    return gSearchPanel->gH;
}

}  // namespace toolkit
