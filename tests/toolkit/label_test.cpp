// Word wrap and alignment of labels, in a font whose characters and spaces
// are all one width.
#include "toolkit/label.hpp"
#include "gui_fixture.hpp"

using namespace toolkit;

namespace {

class LabelTest : public GuiTest {
  protected:
    int CharWidth() { return TextWidthIn(zim_GetFont("default"), "a"); }
};

TEST_F(LabelTest, WrapsGreedilyOnSingleSpaces) {
    const int w = CharWidth();
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"a bb ccc", 8 * w, {"a bb ccc"}},
        {"a bb ccc", 8 * w - 1, {"a bb", "ccc"}},
        {"a bb ccc", 1, {"a", "bb", "ccc"}},  // a word wider than the label keeps a line of its own
        {"a bb ccc", 0, {"a bb ccc"}},        // width 0: no wrapping at all
        {"a  b", 4 * w, {"a  b"}},            // an empty word keeps both spaces
        {"a  b", 3 * w, {"a ", "b"}},
        {"", 50, {""}},
        {" b", w, {"b"}},  // a leading space gives an empty word, not an empty line
    };
    for (const Case& c : cases) {
        zim_TLabel* label = zim_CreateLabel("lbl", c.text, 0, 0, c.width, 40, 0, 0, nullptr);
        EXPECT_EQ(label->gText, c.lines) << '"' << c.text << "\" in " << c.width;
    }
}

TEST_F(LabelTest, NoRoomEvenForOneWordStillPutsEachWordOnItsOwnLine) {
    zim_TLabel* label = zim_CreateLabel("lbl", "x y", 0, 0, 2, 40, 0, 0, nullptr);
    label->SetBackground(1);  // leaves a wrapping width of -2
    EXPECT_EQ(label->gText, (std::vector<std::string>{"x", "y"}));
}

TEST_F(LabelTest, AlignsLinesInsideItsPadding) {
    const int w = CharWidth();
    const int line_height = TextHeightIn(zim_GetFont("default"), "yY") + 3;
    zim_TLabel* label = zim_CreateLabel("lbl", "aa bb", 10, 10, 3 * w + 4, 100, 0, 0, nullptr);
    label->SetBackground(1);
    ASSERT_EQ(label->gText.size(), 2u);
    EXPECT_EQ(label->gTX[0], 2);
    EXPECT_EQ(label->gTY[0], 2);

    label->SetXAlign(2);
    label->SetYAlign(2);
    EXPECT_EQ(label->gTX[1] + 2 * w, int(label->gW) - 2);
    EXPECT_EQ(label->gTY[1] + line_height - 3, 100 - 2);

    label->SetBackground(0);
    label->SetXAlign(1);
    label->SetYAlign(1);
    const int total = 2 * line_height - 3;
    EXPECT_EQ(label->gTY[0], 50 - total / 2);
    EXPECT_EQ(label->gTY[1], label->gTY[0] + line_height);
}

TEST_F(LabelTest, WidthZeroCentresOnItsOwnX) {
    zim_TLabel* label = zim_CreateLabel("", "abcd", 100, 0, 0, 20, 1, 0, nullptr);
    EXPECT_EQ(label->gTX[0], -(TextWidthIn(label->gFont, "abcd") / 2));
    EXPECT_EQ(label->GetText(), "abcd");
}

TEST_F(LabelTest, ResizingRewraps) {
    const int w = CharWidth();
    zim_TLabel* label = zim_CreateLabel("lbl", "aa bb", 0, 0, 5 * w, 40, 0, 0, nullptr);
    ASSERT_EQ(label->gText.size(), 1u);
    label->ChangeDimensions(-1, 0);
    EXPECT_EQ(label->gText.size(), 2u);
}

}  // namespace
