/*
 * Keeps a one-line box in step with a drop-down list that it creates for itself. The items live in
 * the menu's table and the item calls reach them through gMenu, while the box holds a copy of the
 * selected text and icon to draw. UpdateCombo refreshes that copy and sends the event; it runs
 * after a selection made here and when the menu deactivates.
 */
#include "toolkit/combo_box.hpp"

#include "toolkit/box_skin.hpp"
#include "toolkit/combo_menu.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/table.hpp"

namespace toolkit {

namespace {

// True when index names a row that exists. SELECTED_ROW counts as one just while something is
// selected.
bool IsItem(const zim_TComboBox& combo, int index) {
    return index == zim_TTable::SELECTED_ROW ? combo.SelectedItem() >= 0
                                             : index >= 0 && index < combo.CountItems();
}

}  // namespace

void zim_TComboBox::RefreshSkin() {
    SkinOf<zim_TComboBox>().Load("/graphics/combobox.png", "/graphics/combobox arrow.png");
}

zim_TComboBox* zim_TComboBox::Create(std::string_view name, std::string_view default_text, int x, int y,
                                     int width, int height, int menu_width, int menu_height, int item_height,
                                     zim_TGadget* parent) {
    zim_TComboBox* combo = NewGadget<zim_TComboBox>();
    combo->PopulateGadget(name, x, y, width, height, parent);
    combo->gText = combo->gDefText = std::string(default_text);
    if (menu_width == 0) menu_width = width;
    if (menu_height == 0) menu_height = 200;
    if (item_height == 0) item_height = 20;
    // The menu starts 2 pixels below the box and gets the combo as its owner, through which it
    // reaches UpdateCombo and the box's colour.
    combo->gMenu = zim_TComboMenu::Create(std::string(name) + ":Menu", x, y + height + 2, menu_width,
                                          menu_height, item_height, combo);
    return combo;
}

zim_TComboBox* zim_CreateComboBox(std::string_view name, std::string_view default_text, int x, int y,
                                  int width, int height, int menu_width, int menu_height, int item_height,
                                  zim_TGadget* parent) {
    if (name.empty()) return nullptr;
    return zim_TComboBox::Create(name, default_text, x, y, width, height, menu_width, menu_height,
                                 item_height, parent);
}

int zim_TComboBox::SetIconWidth(int width) {
    if (width < 0) return 0;
    gIconWidth = width;
    return gMenu->SetIconWidth(width);
}

int zim_TComboBox::SetBoxText(std::string_view text) {
    gText = std::string(text);
    return 0;
}

// Copies the table's selection into the box, or puts the default text back and drops the icon when
// nothing is selected. The event goes out in either case, even if the selection is the same as
// before.
int zim_TComboBox::UpdateCombo() {
    if (gMenu->SelectedItem() < 0) {
        gText = gDefText;
        gIcon = nullptr;
    } else {
        gText = gMenu->SelectedText();
        gIcon = GetIcon(zim_TTable::SELECTED_ROW);
        gIconY = GetIconY(zim_TTable::SELECTED_ROW);
    }
    zim_CreateEvent(EVENT_GADGET_SELECT, this, SelectedData(), 0, SelectedItem(),
                    GetExtra(zim_TTable::SELECTED_ROW));
    return 0;
}

int zim_TComboBox::AddItem(std::string_view text, int data, Object extra, platform::ImageRef icon) {
    return gMenu->AddItem(text, data, std::move(extra), std::move(icon));
}

int zim_TComboBox::RemoveItem(int index) {
    if (IsItem(*this, index)) gMenu->RemoveItem(index);
    return 0;
}

// Emptying the menu also selects -1 there, so UpdateCombo finds no selection and restores the
// default text.
int zim_TComboBox::ClearItems() {
    gMenu->ClearItems();
    return UpdateCombo();
}

int zim_TComboBox::CountItems() const {
    return gMenu->CountItems();
}

// An index outside the list, -1 and SELECTED_ROW included, is ignored, so this cannot clear a
// selection. The menu has to select first because UpdateCombo reads the new text, icon and data
// back from it.
int zim_TComboBox::SelectItem(int index) {
    if (index < 0 || index >= CountItems()) return 0;
    gMenu->SelectItem(index);
    return UpdateCombo();
}

int zim_TComboBox::SelectData(int data) {
    const int index = gMenu->gTable->FindData(data, 0);
    if (index >= 0) SelectItem(index);
    return 0;
}

int zim_TComboBox::SelectedItem() const {
    return gMenu->SelectedItem();
}

std::string zim_TComboBox::SelectedText() const {
    return gMenu->SelectedText();
}

int zim_TComboBox::SelectedData() const {
    return gMenu->SelectedData();
}

std::string zim_TComboBox::GetText(int index) const {
    return gMenu->GetText(index);
}

int zim_TComboBox::GetData(int index) const {
    return gMenu->GetData(index);
}

Object zim_TComboBox::GetExtra(int index) const {
    return gMenu->GetExtra(index);
}

platform::ImageRef zim_TComboBox::GetIcon(int index) const {
    return gMenu->gTable->GetImage(index, 0);
}

int zim_TComboBox::GetIconY(int index) const {
    return gMenu->gTable->GetImageY(index, 0);
}

int zim_TComboBox::SetText(int index, std::string_view text) {
    if (!IsItem(*this, index)) return 0;
    gMenu->SetText(index, text);
    // gText is a copy, so renaming the row on show has to change it too; with row 2 selected, both
    // index 2 and SELECTED_ROW do so.
    if (index == zim_TTable::SELECTED_ROW || index == SelectedItem()) gText = std::string(text);
    return 0;
}

int zim_TComboBox::SetExtra(int index, Object extra) {
    return gMenu->SetExtra(index, std::move(extra));
}

int zim_TComboBox::SetData(int index, int data) {
    return gMenu->SetData(index, data);
}

int zim_TComboBox::SetIcon(int index, platform::ImageRef icon) {
    return gMenu->SetIcon(index, std::move(icon));
}

int zim_TComboBox::Open(int x, int y) {
    return OpenPopUp(*gMenu, x, y);
}

int zim_TComboBox::Close() {
    return ClosePopUp(*gMenu);
}

int zim_TComboBox::Render(float x, float y) {
    if (gHidden) return 0;
    // The casts drop the fraction, so a position of 10.7 draws at 10.
    const float bx = float(int(gX + x)), by = float(int(gY + y));
    SkinOf<zim_TComboBox>().Draw(*this, bx, by, gText, gIcon, gIconY, gIconWidth, bx + gW - 12, by + gH - 10);
    return zim_TGadget::Render(x, y);
}

// Read from the menu on each call because its height changes with the number of items.
float zim_TComboBox::PopUpHeight() const {
    return gMenu->gH;
}

}  // namespace toolkit
