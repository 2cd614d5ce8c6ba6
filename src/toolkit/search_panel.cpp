// The pop-up of a search box.
#include "toolkit/box_skin.hpp"
#include "toolkit/button.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/search_box.hpp"
#include "toolkit/table.hpp"
#include "toolkit/text_field.hpp"

namespace toolkit {

namespace {

// One skin shared by all search panels, built on first use and filled by RefreshSkin.
NinePartSkin& Skin() {
    static NinePartSkin skin;
    return skin;
}

}  // namespace

void zim_TSearchPanel::RefreshSkin() {
    Skin().Load(SkinFile("/graphics/menu.png"));
}

zim_TSearchPanel* zim_TSearchPanel::Create(std::string_view name, int width, int height, int item_height,
                                           zim_TSearchBox* search_box) {
    const std::string base(name);
    // A width of 0 takes the box's width, so the box must have its size before it creates the
    // panel.
    if (width == 0) width = int(search_box->gW);
    if (height == 0) height = 200;
    zim_TSearchPanel* panel = NewGadget<zim_TSearchPanel>();
    panel->PopulateGadget(name, 0, 0, width, height, nullptr);
    // The panel has no parent, so it is registered with the GUI directly.
    zim_GUI::AddExtra(panel);
    // The parts keep a margin of 5. For a panel 200 by 200 the field runs from 50 to 195, and the
    // table from 5 to 195 across and 30 to 195 down.
    panel->gNull = zim_CreateButton(base + ":Null", "None", 5, 5, 40, 20, panel);
    panel->gSearch = zim_CreateTextField(base + ":Search", "", 50, 5, width - 55, 20, 1, panel);
    panel->gResults = zim_CreateTable(base + ":Results", 5, 30, height - 35, "", width - 10, nullptr, 0,
                                      item_height, 0, panel);
    panel->gSearchBox = search_box;
    panel->SetChildEvents(1);
    panel->Hide();
    return panel;
}

zim_TSearchPanel* zim_CreateSearchPanel(std::string_view name, int width, int height, int item_height,
                                        zim_TSearchBox* search_box) {
    if (name.empty()) return nullptr;
    return zim_TSearchPanel::Create(name, width, height, item_height, search_box);
}

int zim_TSearchPanel::Render(float x, float y) {
    if (gHidden) return 0;
    DrawBody(Skin(), x, y);
    return zim_TGadget::Render(x, y);
}

bool zim_TSearchPanel::TakeConfirmedText(std::string_view text) {
    // Returning true marks the text as taken. The search runs at once, within this call.
    gSearchBox->Search(text);
    return true;
}

int zim_TSearchPanel::ProcessEvents() {
    // A copy, because handling an event raises further events and may change the list during the
    // loop.
    const std::vector<EventRef> events = gChildEvents;
    for (const EventRef& event : events) {
        if (event->gID != EVENT_GADGET_SELECT) continue;
        if (event->gSource == gNull) {
            Deactivate();
            // The empty text makes SetAll store "[None]" with the box's null data, so the 0 passed
            // here is not kept.
            SelectItem("", 0, nullptr);
            Hide();
        } else if (event->gSource == gResults) {
            Deactivate();
            Hide();
            // Text and data come from the event, but the picture is read from the selected row, in
            // column 0 where AddItem put it. The table must therefore still hold that selection.
            SelectItem(ObjectAs<std::string>(event->gExtra), event->gData,
                       gResults->GetImage(zim_TTable::SELECTED_ROW, 0));
        }
    }
    return 0;
}

int zim_TSearchPanel::Activate(int x, int y) {
    OpenAt(x, y);
    zim_CreateEvent(EVENT_GADGET_OPEN, this, 1, 0, 0);
    return 0;
}

int zim_TSearchPanel::Deactivate() {
    LetGo();
    // The close event names the search box as its source, while the open event in Activate names
    // the panel. Hiding is left to a separate Hide call, as ProcessEvents does.
    zim_CreateEvent(EVENT_GADGET_CLOSE, gSearchBox, 0, 0, 0);
    return 0;
}

int zim_TSearchPanel::SelectItem(std::string_view text, int data, platform::ImageRef image) {
    return gSearchBox->SetAll(text, data, std::move(image));
}

}  // namespace toolkit
