/*
 * Steps a hand-set game clock past the credits' five-second interval and reads the screen messages
 * that ShowNextCredit adds. The embedded files are registered before LoadCredits.
 */
#include <gtest/gtest.h>

#include "core/app_state.hpp"
#include "core/credits.hpp"
#include "core/screen_message.hpp"
#include "platform/embedded_files.hpp"

namespace {

TEST(Credits, OneLineEveryFiveSecondsBelowTheLeftQuarter) {
    platform::RegisterEmbeddedFiles();
    core::App().screenw = 800;
    core::App().screenh = 600;
    core::TScreenMessage::List().clear();
    core::LoadCredits();
    const auto& lines = core::Credits().CreditLines;
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "");  // the text begins with a line break
    core::App().GameTime = 5000;
    core::ShowNextCredit();
    EXPECT_TRUE(core::TScreenMessage::List().empty());  // not yet later than 5000
    core::App().GameTime = 5001;
    core::ShowNextCredit();
    core::App().GameTime = 9000;
    core::ShowNextCredit();  // too soon for the next
    // The last line came at 5001, so the next needs a time later than 10001.
    core::App().GameTime = 10002;
    core::ShowNextCredit();
    auto& shown = core::TScreenMessage::List();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.front().message, "");
    EXPECT_EQ(shown.back().message, lines[1]);
    EXPECT_EQ(shown.back().x, 200);
    EXPECT_EQ(shown.back().y, 522);
    EXPECT_EQ(shown.back().delaytime, 3000);
    // The lines cycle.
    for (int turn = 2; turn <= 9; ++turn) {
        core::App().GameTime += 5001;
        core::ShowNextCredit();
    }
    EXPECT_EQ(core::Credits().CreditIndex, 1);
    shown.clear();
}

}  // namespace
