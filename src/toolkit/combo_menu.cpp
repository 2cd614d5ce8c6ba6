/*
 * Runs the list that drops from a combo box: a frame whose height follows the number of rows in
 * the table inside it. A selection in the table arrives as a child event; ProcessEvents then
 * deactivates and hides the menu and sends the selection on. Deactivate makes the box copy the
 * table's selection, so the table must hold the new row by then.
 */
#include "toolkit/combo_menu.hpp"

#include <algorithm>

#include "platform/draw_state.hpp"
#include "toolkit/box_skin.hpp"
#include "toolkit/combo_box.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/table.hpp"

namespace toolkit {

namespace {

NinePartSkin& Skin() {
    static NinePartSkin skin;
    return skin;
}

// The list's rows are a darker shade of the box's own colour.
int RowShade(int component) {
    return int(0.75 * double(component));
}

}  // namespace

void zim_TComboMenu::RefreshSkin() {
    Skin().Load(SkinFile("/graphics/menu.png"));
}

zim_TComboMenu* zim_TComboMenu::Create(std::string_view name, int x, int y, int width, int height,
                                       int item_height, zim_TComboBox* combo) {
    zim_TComboMenu* menu = NewGadget<zim_TComboMenu>();
    // The menu has no parent gadget; AddExtra below registers it with the toolkit instead.
    menu->PopulateGadget(name, x, y, width, height, nullptr);
    menu->Hide();
    menu->gTable = zim_CreateTable(std::string(name) + ":Table", 5, 5, height - 10, "Select", width - 10,
                                   nullptr, 0, item_height, 0, menu);
    menu->gTable->SetAlpha(0.3f, 1, -1);
    menu->gTable->SetItemHighlight(0);
    // Must be set before Refresh, which caps the height at gMaxH; the initial 0 would give a menu
    // of height 0.
    menu->gMaxH = height;
    menu->gCombo = combo;
    menu->Refresh();
    menu->SetChildEvents(1);
    zim_GUI::AddExtra(menu);
    return menu;
}

// Fits the frame to its rows, up to gMaxH. With gIH 20 and gMaxH 200, three items give 3 * 22 + 8
// = 74 and a table of 64, while nine would need 206 and are held at 200. Does nothing until the
// table exists.
int zim_TComboMenu::Refresh() {
    if (gTable == nullptr) return 0;
    gH = float(std::min(CountItems() * (gTable->gIH + 2) + 8, gMaxH));
    gTable->gH = gH - 10;
    return gTable->Refresh();
}

int zim_TComboMenu::Render(float x, float y) {
    if (gHidden) return 0;
    const Colour& box = gCombo->gColour;
    // Set on each draw, so the rows follow a change of the box's colour.
    gTable->SetColour(RowShade(box[0]), RowShade(box[1]), RowShade(box[2]), 0, -1);
    DrawBody(Skin(), x, y);
    return zim_TGadget::Render(x, y);
}

int zim_TComboMenu::ProcessEvents() {
    // The loop walks a copy, so calls made inside it cannot upset it by changing gChildEvents.
    const std::vector<EventRef> events = gChildEvents;
    for (const EventRef& event : events) {
        if (event->gSource != gTable || event->gID != EVENT_GADGET_SELECT) continue;
        // This sends the box's own GadgetSelect, through UpdateCombo, before the menu's event
        // below.
        Deactivate();
        Hide();
        zim_CreateEvent(EVENT_GADGET_SELECT, this, event->gData, event->gX, event->gY, event->gExtra);
    }
    return 0;
}

int zim_TComboMenu::Activate(int x, int y) {
    OpenAt(x, y);
    zim_CreateEvent(EVENT_GADGET_OPEN, this, 1, 0, 0);
    return 0;
}

// Ends in UpdateCombo even when no row was picked, so closing the list reports the box's selection
// again.
int zim_TComboMenu::Deactivate() {
    LetGo();
    zim_CreateEvent(EVENT_GADGET_CLOSE, this, 0, 0, 0);
    return gCombo->UpdateCombo();
}

// The items are the rows of the table, the item text and icon its column 0.

int zim_TComboMenu::SetIconWidth(int width) {
    return gTable->SetImageWidth(0, width);
}

int zim_TComboMenu::AddItem(std::string_view text, int data, Object extra, platform::ImageRef icon) {
    gTable->AddItem({std::string(text)}, data, std::move(extra), {std::move(icon)});
    return Refresh();
}

int zim_TComboMenu::RemoveItem(int index) {
    gTable->RemoveItem(index);
    return Refresh();
}

int zim_TComboMenu::ClearItems() {
    gTable->ClearItems();
    return SelectItem(-1);
}

int zim_TComboMenu::CountItems() const {
    return gTable->CountItems();
}

// The table has to select first, since the event's data and extra object are read through
// SELECTED_ROW. The index goes out as given; the combo box checks its range before calling.
int zim_TComboMenu::SelectItem(int index) {
    gTable->SelectItem(index);
    zim_CreateEvent(EVENT_GADGET_SELECT, this, gTable->GetData(zim_TTable::SELECTED_ROW), 0, index,
                    gTable->GetExtra(zim_TTable::SELECTED_ROW));
    return 0;
}

int zim_TComboMenu::SelectedItem() const {
    return gTable->SelectedItem();
}

std::string zim_TComboMenu::SelectedText() const {
    return gTable->GetText(zim_TTable::SELECTED_ROW, 0);
}

int zim_TComboMenu::SelectedData() const {
    return gTable->GetData(zim_TTable::SELECTED_ROW);
}

std::string zim_TComboMenu::GetText(int index) const {
    return gTable->GetText(index, 0);
}

int zim_TComboMenu::GetData(int index) const {
    return gTable->GetData(index);
}

Object zim_TComboMenu::GetExtra(int index) const {
    return gTable->GetExtra(index);
}

int zim_TComboMenu::SetText(int index, std::string_view text) {
    return gTable->SetText(index, 0, text);
}

int zim_TComboMenu::SetExtra(int index, Object extra) {
    return gTable->SetExtra(index, std::move(extra));
}

int zim_TComboMenu::SetData(int index, int data) {
    return gTable->SetData(index, data);
}

int zim_TComboMenu::SetIcon(int index, platform::ImageRef icon) {
    return gTable->SetImage(index, 0, std::move(icon));
}

}  // namespace toolkit
