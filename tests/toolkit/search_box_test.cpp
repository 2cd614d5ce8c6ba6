// The search box, its pop-up and the application's search function.
#include "list_gadget_fixture.hpp"
#include "toolkit/table.hpp"
#include "toolkit/text_field.hpp"

using namespace toolkit;

namespace {

using SearchBoxTest = ListGadgetTest;

TEST_F(SearchBoxTest, AnEmptyChoiceShowsNoneWithTheNullData) {
    zim_TSearchBox* box = zim_CreateSearchBox("sch_driver", 100, 100, 150, 20, 0, 0, 16, -1, panel);
    // Creation itself posts a select, so a listener learns the starting choice without asking. It
    // carries the null data given to the constructor call, -1, and the placeholder text.
    const std::optional<SeenEvent> created = Find(DrainEvents(), EVENT_GADGET_SELECT, "sch_driver");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->data, -1);
    EXPECT_EQ(ObjectAs<std::string>(created->extra), "[None]");

    box->SetIconWidth(16);
    const platform::ImageRef fits = platform::CreateImage(16, 18), tall = platform::CreateImage(10, 19);
    // Empty text means no choice, so the 7 and the picture passed along are discarded in favour of
    // the null data and no icon.
    box->SetAll("", 7, fits);
    EXPECT_EQ(box->GetText(), "[None]");
    EXPECT_EQ(box->GetData(), -1);
    EXPECT_EQ(box->gIcon, nullptr);
    box->SetAll("Ada", 7, fits);
    EXPECT_EQ(box->gIcon, fits);
    // The box is 20 high and leaves a pixel above and below: an 18-pixel icon is centred at (20 -
    // 18) / 2 = 1.
    EXPECT_EQ(box->gIconY, 1);
    box->SetIcon(tall);  // taller than the box minus 2
    // An icon that does not fit clears the previous one instead of leaving it in place.
    EXPECT_EQ(box->gIcon, nullptr);
}

TEST_F(SearchBoxTest, ConfirmedSearchTextRunsTheSearchAndAClickedResultIsChosen) {
    zim_TSearchBox* box = zim_CreateSearchBox("sch_driver", 100, 100, 200, 20, 0, 150, 16, 0, panel);
    std::string searched;
    // The function delivers its results by filling the box it is handed. Clearing first keeps an
    // earlier search's rows from mixing with the new ones.
    box->SetSearch([&](zim_TSearchBox* target, std::string_view text) {
        searched = std::string(text);
        target->ClearItems();
        target->AddItem("Ada Quill", 11, nullptr);
        target->AddItem("Ben Marsh", 12, nullptr);
        return 0;
    });
    ClickAt(150, 110);
    zim_TSearchPanel* popup = box->gSearchPanel;
    ASSERT_FALSE(popup->gHidden);
    ClickAt(int(popup->gX) + 80, int(popup->gY) + 12);  // the search field
    Type("Ma");
    HitKey(SDL_SCANCODE_RETURN);
    Frames(2);
    EXPECT_EQ(searched, "Ma");
    ASSERT_EQ(popup->gResults->CountItems(), 2);
    // Events from opening, typing and searching are thrown away here, so the list read after the
    // next click belongs to the choice alone.
    DrainEvents();

    // The results start 30 pixels down the pop-up and rows are 18 high, so the second one spans 48
    // to 66 and this click falls 5 pixels into it.
    ClickAt(int(popup->gX) + 60, int(popup->gY) + 30 + 18 + 5);  // the second result
    const auto events = DrainActions();
    EXPECT_TRUE(popup->gHidden);
    const std::optional<SeenEvent> chosen = Find(events, EVENT_GADGET_SELECT, "sch_driver");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->data, 12);
    EXPECT_EQ(box->GetText(), "Ben Marsh");
    EXPECT_TRUE(Find(events, EVENT_GADGET_CLOSE, "sch_driver"));
    EXPECT_FALSE(Find(events, EVENT_GADGET_ACTION, "sch_driver:Panel:Search"))
        << "the field reports nothing itself";

    ClickAt(150, 110);
    EXPECT_EQ(popup->gResults->CountItems(), 2) << "results stay between openings";
    // The pop-up's own way back to no choice: it resets the box and closes, like picking a result.
    ClickAt(int(popup->gX) + 20, int(popup->gY) + 12);  // "None"
    EXPECT_EQ(box->GetText(), "[None]");
    EXPECT_TRUE(popup->gHidden);
}

}  // namespace
