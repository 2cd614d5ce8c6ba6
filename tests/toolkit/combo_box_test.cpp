// Combo boxes: the drop-down list, the events of a choice and the item list.
#include "list_gadget_fixture.hpp"
#include "toolkit/table.hpp"

using namespace toolkit;

namespace {

class ComboBoxTest : public ListGadgetTest {
  protected:
    // Items of 16 + 2 pixels: the open list's rows start 5 pixels inside it.
    zim_TComboBox* MakeCombo(int y = 100) {
        zim_TComboBox* combo = zim_CreateComboBox("cmb_team", "Choose", 100, y, 150, 20, 0, 0, 16, panel);
        // The data values 7 to 9 differ from the indexes 0 to 2, so a test that mixes up the two
        // fails.
        combo->AddItem("Alpha", 7, std::string("first"), nullptr);
        combo->AddItem("Bravo", 8, std::string("second"), nullptr);
        combo->AddItem("Charlie", 9, std::string("third"), nullptr);
        // Drops whatever building the box posted, so a test sees only the events it causes itself.
        DrainEvents();
        return combo;
    }
};

TEST_F(ComboBoxTest, AChoicePostsItsEventsInOrder) {
    zim_TComboBox* combo = MakeCombo();
    ClickAt(150, 110);
    ASSERT_FALSE(combo->gMenu->gHidden);
    // The list opens 2 pixels under the box: 100 + 20 + 2. Its height is three rows of 18 plus 8
    // pixels.
    EXPECT_FLOAT_EQ(combo->gMenu->gY, 122.0f);
    EXPECT_FLOAT_EQ(combo->gMenu->gH, 3 * 18 + 8.0f);
    DrainEvents();

    // The second row starts at 122 + 5 + 18 = 145, and the click lands 5 pixels into it.
    ClickAt(150, 122 + 5 + 18 + 5);  // Bravo
    const auto events = DrainActions();
    // The inner table reports first and the menu closes. The box then posts its own select, before
    // the menu is hidden and posts its select last. Code that listens for the box therefore runs
    // while the menu is still about to hide.
    const std::vector<std::pair<int, std::string>> expected = {{EVENT_GADGET_SELECT, "cmb_team:Menu:Table"},
                                                               {EVENT_GADGET_CLOSE, "cmb_team:Menu"},
                                                               {EVENT_GADGET_SELECT, "cmb_team"},
                                                               {EVENT_HIDE, "cmb_team:Menu"},
                                                               {EVENT_GADGET_SELECT, "cmb_team:Menu"}};
    EXPECT_EQ(Trail(events, {EVENT_GADGET_SELECT, EVENT_GADGET_CLOSE, EVENT_HIDE}), expected);
    const std::optional<SeenEvent> select = Find(events, EVENT_GADGET_SELECT, "cmb_team");
    ASSERT_TRUE(select);
    // In the box's select event, data carries the item's data value, y its index and extra the
    // object given to AddItem.
    EXPECT_EQ(select->data, 8);
    EXPECT_EQ(select->y, 1);
    EXPECT_EQ(ObjectAs<std::string>(select->extra), "second");
    EXPECT_EQ(combo->gText, "Bravo");
    EXPECT_TRUE(combo->gMenu->gHidden);

    // The screen reacts again: the box opens once more.
    ClickAt(150, 110);
    EXPECT_FALSE(combo->gMenu->gHidden);
}

// The open list takes the press for itself: the other box lies under the pointer, yet it neither
// opens nor posts anything. Closing this way keeps the earlier selection.
TEST_F(ComboBoxTest, APressOutsideTheListClosesItAndReachesNothingElse) {
    zim_TComboBox* combo = MakeCombo();
    combo->SelectItem(2);
    zim_TComboBox* other = zim_CreateComboBox("cmb_other", "", 400, 300, 100, 20, 0, 0, 0, panel);
    ClickAt(150, 110);
    DrainEvents();
    ClickAt(450, 310);  // over the other box
    const auto events = DrainActions();
    EXPECT_EQ(Trail(events, {EVENT_GADGET_SELECT, EVENT_GADGET_CLOSE, EVENT_HIDE}),
              (std::vector<std::pair<int, std::string>>{{EVENT_GADGET_CLOSE, "cmb_team:Menu"},
                                                        {EVENT_HIDE, "cmb_team:Menu"}}));
    EXPECT_TRUE(combo->gMenu->gHidden);
    EXPECT_TRUE(other->gMenu->gHidden);
    EXPECT_EQ(combo->SelectedText(), "Charlie");
}

TEST_F(ComboBoxTest, NearTheBottomTheListOpensAboveAndItsHeightIsCapped) {
    zim_TComboBox* combo = MakeCombo(570);
    ClickAt(150, 575);
    // Below the box the list would run from 592 to 654, so it goes above with the same gap of 2
    // pixels: 570 - 2 - 62 = 506.
    EXPECT_FLOAT_EQ(combo->gMenu->gY, 570 - 2 - 62.0f);

    zim_TComboBox* many = zim_CreateComboBox("cmb_many", "", 300, 100, 100, 20, 0, 0, 0, panel);
    for (int i = 0; i < 30; ++i) many->AddItem(std::to_string(i), i, {}, nullptr);
    // The list stops growing at 200 pixels, and the scroll bar appears so that the remaining items
    // can be reached.
    EXPECT_FLOAT_EQ(many->gMenu->gH, 200.0f);
    EXPECT_FALSE(many->gMenu->gTable->gScroll->gHidden);
}

// From code the menu posts its select before the box does, the reverse of their order after a
// click, so listeners must not count on one fixed order.
TEST_F(ComboBoxTest, SelectingFromCodePostsFromTheMenuThenTheBox) {
    zim_TComboBox* combo = MakeCombo();
    combo->SelectItem(0);
    EXPECT_EQ(Trail(DrainEvents(), {EVENT_GADGET_SELECT}),
              (std::vector<std::pair<int, std::string>>{{EVENT_GADGET_SELECT, "cmb_team:Menu"},
                                                        {EVENT_GADGET_SELECT, "cmb_team"}}));
    // Index 3 is one past the last item and no item holds 42. Both calls are ignored without an
    // event, and the selection stays.
    combo->SelectItem(combo->CountItems());
    combo->SelectData(42);
    EXPECT_TRUE(DrainEvents().empty());
    EXPECT_EQ(combo->SelectedItem(), 0);
    combo->SelectData(9);
    EXPECT_EQ(combo->SelectedText(), "Charlie");

    // Empties the queue first, so that the select found below can only come from ClearItems.
    DrainEvents();
    combo->ClearItems();
    const std::optional<SeenEvent> cleared = Find(DrainEvents(), EVENT_GADGET_SELECT, "cmb_team");
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->data, 0);
    // An index of -1 with data 0 and no extra object tells listeners that nothing is selected now.
    // The box goes back to its starting text.
    EXPECT_EQ(cleared->y, -1);
    EXPECT_FALSE(cleared->extra.has_value());
    EXPECT_EQ(combo->gText, "Choose");
}

TEST_F(ComboBoxTest, ItemsByIndexWithMinusTwoForTheSelection) {
    zim_TComboBox* combo = MakeCombo();
    EXPECT_EQ(combo->GetText(1), "Bravo");
    EXPECT_EQ(combo->GetText(5), "");
    // Nothing is selected yet, so -2 refers to no item and the data reads as 0.
    EXPECT_EQ(combo->GetData(-2), 0);
    combo->SelectItem(1);
    // Changing the text of the selected item also changes what the closed box shows.
    combo->SetText(-2, "Bravo II");
    EXPECT_EQ(combo->gText, "Bravo II");
    combo->SetData(-2, 80);
    EXPECT_EQ(combo->SelectedData(), 80);
    combo->RemoveItem(0);
    EXPECT_EQ(combo->CountItems(), 2);
    // Removing an item moves the later ones down: the second item, renamed above, is now at index
    // 0.
    EXPECT_EQ(combo->GetText(0), "Bravo II");
}

TEST_F(ComboBoxTest, IconsShowOnlyWhenTheyFitTheIconWidth) {
    const platform::ImageRef small = platform::CreateImage(12, 10), wide = platform::CreateImage(30, 10);
    zim_TComboBox* plain = zim_CreateComboBox("cmb_plain", "", 100, 100, 150, 20, 0, 0, 16, panel);
    plain->AddItem("flag", 1, {}, small);
    // Without SetIconWidth there is no room for icons, so even the small one is dropped while its
    // item is kept.
    EXPECT_EQ(plain->GetIcon(0), nullptr);

    zim_TComboBox* flags = zim_CreateComboBox("cmb_flags", "", 100, 200, 150, 20, 0, 0, 16, panel);
    flags->SetIconWidth(16);
    flags->AddItem("small", 1, {}, small);
    flags->AddItem("wide", 2, {}, wide);
    EXPECT_EQ(flags->GetIcon(0), small);
    // The icon is centred in the item height: (16 - 10) / 2 = 3.
    EXPECT_EQ(flags->GetIconY(0), 3);
    // At 30 pixels the icon is wider than the 16 allowed, so the item is added without it.
    EXPECT_EQ(flags->GetIcon(1), nullptr);
    flags->SelectItem(0);
    EXPECT_EQ(flags->gIcon, small);
}

}  // namespace
