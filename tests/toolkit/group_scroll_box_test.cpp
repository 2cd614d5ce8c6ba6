// Groups line their visible children up; scroll boxes shift theirs.
#include "list_gadget_fixture.hpp"
#include "toolkit/button.hpp"
#include "toolkit/group.hpp"
#include "toolkit/label.hpp"
#include "toolkit/scroll_box.hpp"

using namespace toolkit;

namespace {

using GroupScrollBoxTest = ListGadgetTest;

TEST_F(GroupScrollBoxTest, GroupPlacesVisibleChildrenByAlignmentAndGap) {
    struct Case {
        int x_align, y_align;
        std::vector<std::pair<float, float>> want;
    } cases[] = {
        {0, 1, {{0, 10}, {45, 15}, {110, 5}}},
        {2, 1, {{260, 10}, {195, 15}, {170, 5}}},
        {1, 0, {{130, 0}, {120, 25}, {140, 40}}},
    };
    // The group leaves a gap of 5 between children. From the left that gives 0, 40 + 5 = 45 and 45
    // + 60 + 5 = 110; from the right 300 - 40 = 260, then 260 - 5 - 60 = 195. Both rows centre
    // each child vertically, (40 - 20) / 2 = 10 for the first. With centred x and top y the
    // children stack downwards instead, at 0, 25 and 40.
    for (const Case& c : cases) {
        zim_TGroup* group = zim_CreateGroup("grp_row", 50, 50, 300, 40, c.x_align, c.y_align, panel);
        // Created first, so if it were counted it would push all the others along by its 99
        // pixels.
        zim_TGadget* hidden = zim_CreateButton("btn_hidden", "", 7, 7, 99, 99, group);
        const std::pair<int, int> sizes[] = {{40, 20}, {60, 10}, {20, 30}};
        std::vector<zim_TGadget*> children;
        for (const auto& [w, h] : sizes) children.push_back(zim_CreateButton("btn", "", 0, 0, w, h, group));
        hidden->Hide();
        group->Refresh();
        for (std::size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(std::make_pair(children[i]->gX, children[i]->gY), c.want[i])
                << "alignment " << c.x_align << "/" << c.y_align << " child " << i;
        EXPECT_FLOAT_EQ(hidden->gX, 7.0f) << "a hidden child keeps its place";
    }
}

TEST_F(GroupScrollBoxTest, HiddenGroupDrawsNoneOfItsChildren) {
    zim_TGroup* group = zim_CreateGroup("grp_box", 100, 100, 200, 100, 0, 0, panel);
    zim_TLabel* label = zim_CreateLabel("lbl_red", "", 10, 10, 50, 30, 0, 0, group);
    label->SetBackground(1);
    label->SetColour(255, 0, 0);
    Frame();
    // Must hold before hiding, or the last check would pass for a label that was never drawn
    // there.
    ASSERT_EQ(Pixel(130, 125), 0xff0000u);
    group->Hide();
    Frame();
    EXPECT_NE(Pixel(130, 125), 0xff0000u);
}

TEST_F(GroupScrollBoxTest, ScrollBoxShiftsItsChildrenByTheBarValues) {
    zim_TScrollBox* box =
        zim_CreateScrollBox("scb_view", 100, 100, 200, 150, zim_TScrollBox::B_SCROLL, 500, 400, panel);
    // The vertical bar takes 15 pixels and 3 more are kept free: 200 - 18 = 182. The bar's x is
    // 100 + 200 - 15 = 285, counted in the panel and not in the box.
    EXPECT_FLOAT_EQ(box->gW, 182.0f);
    EXPECT_FLOAT_EQ(box->gH, 132.0f);
    ASSERT_NE(box->gVScroll, nullptr);
    EXPECT_FLOAT_EQ(box->gVScroll->gX, 285.0f);
    EXPECT_FLOAT_EQ(box->gHScroll->gW, 185.0f);
    zim_TButton* button = zim_CreateButton("btn_inside", "", 10, 60, 40, 20, box);

    box->gVScroll->SetValue(30);
    Frame();  // the box takes the offset in this update, its children from the next
    EXPECT_EQ(box->gOY, -30);
    DrainEvents();
    // The button lies at 160 to 179 unscrolled and at 130 to 149 after the shift, so y = 135 hits
    // it only if the offset is applied.
    ClickAt(100 + 20, 100 + 60 - 30 + 5);
    EXPECT_TRUE(Find(DrainActions(), EVENT_GADGET_SELECT, "btn_inside"));
    (void)button;
}

}  // namespace
