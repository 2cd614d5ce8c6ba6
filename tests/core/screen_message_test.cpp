#include <gtest/gtest.h>

#include "core/app_state.hpp"
#include "core/screen_message.hpp"
#include "platform/graphics.hpp"

namespace {

class ScreenMessage : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        platform::SetGraphicsDriver(platform::GraphicsBackend::Software);
        platform::OpenOffscreen(800, 600);
    }
    void SetUp() override {
        core::App().screenw = 800;
        core::App().screenh = 600;
        core::App().GameTime = 1000;
        core::TScreenMessage::List().clear();
    }
    // One frame at a game time.
    static void DrawAt(int time) {
        core::App().GameTime = time;
        core::TScreenMessage::DrawAll();
    }
    static const core::TScreenMessage& Message(int index) {
        return *std::next(core::TScreenMessage::List().begin(), index);
    }
};

TEST_F(ScreenMessage, MessagesAtOneXWaitForEachOther) {
    for (const char* text : {"first", "second", "third"})
        core::TScreenMessage::Create(0, 0, text, nullptr, 2000, 1);
    core::TScreenMessage::Create(100, 50, "elsewhere", nullptr, 2000, 2);
    DrawAt(1000);
    EXPECT_EQ(Message(0).x, 400);
    EXPECT_EQ(Message(0).y, 530);
    EXPECT_EQ(Message(0).starttime, 1000);
    EXPECT_EQ(Message(1).starttime, 3500);  // 500 ms after the first ends
    EXPECT_EQ(Message(2).starttime, 6000);
    EXPECT_EQ(Message(2).finishtime, 8000);
    EXPECT_EQ(Message(3).starttime, 1000);  // another x runs at the same time
}

TEST_F(ScreenMessage, FadesGrowsAndGoes) {
    core::TScreenMessage::Create(0, 0, "grow", nullptr, 2000, 1);
    struct Case {
        int time;
        float alfa, scl;
    };
    // unit = 20 ms: a quarter of the life fades in, the last quarter out.
    // Between the fades the alpha keeps the value of the last fading frame.
    for (const Case& c : {Case{1000, 0.0f, 1.0f}, Case{1250, 0.5f, 1.0625f}, Case{1490, 0.98f, 1.1225f},
                          Case{2000, 0.98f, 1.25f}, Case{2900, 0.2f, 1.475f}, Case{3000, 0.0f, 1.5f}}) {
        DrawAt(c.time);
        ASSERT_EQ(core::TScreenMessage::List().size(), 1u) << c.time;
        EXPECT_FLOAT_EQ(Message(0).alfa, c.alfa) << c.time;
        EXPECT_FLOAT_EQ(Message(0).scl, c.scl) << c.time;
    }
    DrawAt(3001);
    EXPECT_TRUE(core::TScreenMessage::List().empty());
}

TEST_F(ScreenMessage, ShortMessagesUseUnitOne) {
    core::TScreenMessage::Create(0, 0, "short", nullptr, 50, 1);
    DrawAt(1010);
    EXPECT_FLOAT_EQ(Message(0).alfa, 0.4f);
    EXPECT_FLOAT_EQ(Message(0).scl, 1.05f);
    DrawAt(1030);  // past the fade-in, before the fade-out: the alpha stays
    EXPECT_FLOAT_EQ(Message(0).alfa, 0.4f);
}

TEST_F(ScreenMessage, WaitingMessagesStayUntilTheirTime) {
    core::TScreenMessage::Create(0, 0, "later", nullptr, 1000, 1);
    core::TScreenMessage::List().front().starttime = 5000;
    core::TScreenMessage::List().front().finishtime = 6000;
    DrawAt(1000);
    EXPECT_FLOAT_EQ(Message(0).scl, 1.0f);
    EXPECT_EQ(core::TScreenMessage::List().size(), 1u);
}

}  // namespace
