/*
 * Checks the platform layer's random numbers, clock, documents folder, error exit, notices and
 * memory count. The random cases seed the generator first, so that a run repeats. Clock mode and
 * environment variables belong to the whole process, so the clock case ends on the real clock, and
 * the cases that change HOME or DISPLAY put them back for those that follow.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>

#include "common/sanitizers.hpp"
#include "common/temp_folder.hpp"
#include "platform/clock.hpp"
#include "platform/random.hpp"
#include "platform/stream.hpp"
#include "platform/system.hpp"

namespace {

TEST(Random, RangesHoldUnderAFixedSeed) {
    struct Case {
        int low, high;
    };
    // Both bounds can be drawn and may come in either order: 5, 1 means 1..5. The last case spans
    // the whole int range.
    for (const Case c :
         {Case{1, 6}, Case{-3, 3}, Case{5, 5}, Case{5, 1}, Case{-2147483647 - 1, 2147483647}}) {
        platform::SeedRnd(42);
        const int low = std::min(c.low, c.high), high = std::max(c.low, c.high);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = platform::Rand(c.low, c.high);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            seen.insert(value);
        }
        // The difference is taken in long long, as the widest case would overflow an int. In a
        // small range every value must turn up within the 2000 draws: -3..3 has 7.
        if (static_cast<long long>(high) - low < 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(high - low + 1)) << c.low << ".." << c.high;
        }
    }
    platform::SeedRnd(7);
    for (int i = 0; i < 2000; ++i) {
        // The first bound can be drawn and the second cannot, so swapping them swaps the open end:
        // 1 <= forward < 360, but -2 < reversed <= 2.
        const double forward = platform::Rnd(1.0, 360.0);
        ASSERT_GE(forward, 1.0);
        ASSERT_LT(forward, 360.0);
        const double reversed = platform::Rnd(2.0, -2.0);
        ASSERT_GT(reversed, -2.0);
        ASSERT_LE(reversed, 2.0);
    }
    EXPECT_EQ(platform::Rnd(3.0, 3.0), 3.0);
}

TEST(Random, SameSeedSameSequence) {
    platform::SeedRnd(1234);
    const int a = platform::Rand(1, 1000000), b = platform::Rand(1, 1000000);
    // Rnd is drawn after two Rand calls both times, so the replay covers a mixed sequence.
    const double c = platform::Rnd();
    platform::SeedRnd(1234);
    EXPECT_EQ(platform::Rand(1, 1000000), a);
    EXPECT_EQ(platform::Rand(1, 1000000), b);
    EXPECT_EQ(platform::Rnd(), c);
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    platform::UseManualClock(1000);
    EXPECT_EQ(platform::Millisecs(), 1000);
    platform::AdvanceManualClock(20);
    platform::Delay(5);
    // Delay moves the manual clock on instead of waiting: 1000 + 20 + 5.
    EXPECT_EQ(platform::Millisecs(), 1025);
    platform::UseRealClock();
    const int start = platform::Millisecs();
    platform::Delay(20);
    // Just a lower bound, since a real wait may overrun.
    EXPECT_GE(platform::Millisecs() - start, 20);
}

TEST(System, DocumentsFolderFollowsTheUserDirs) {
    TempFolder home;
    ASSERT_TRUE(platform::CreateOutput(home / "user-dirs.dirs"));
    {
        auto out = platform::CreateOutput(home / "user-dirs.dirs");
        out->WriteString(
            "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    }
    const char* saved_home = std::getenv("HOME");
    // Copied, because setenv may invalidate the pointer that getenv gave.
    const std::string restore = saved_home ? saved_home : "";
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    // The temporary folder serves as home and as configuration folder, so $HOME in the file stands
    // for it too.
    EXPECT_EQ(platform::DocumentsFolder(), home / "Dokumente");
    ::setenv("XDG_CONFIG_HOME", (home / "none").c_str(), 1);
    // With no user-dirs.dirs in the configuration folder, the answer falls back to Documents under
    // HOME.
    EXPECT_EQ(platform::DocumentsFolder(), home / "Documents");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", restore.c_str(), 1);
}

TEST(System, WithoutHomeTheDocumentsFolderIsInTheAccountsHome) {
    const char* saved_home = std::getenv("HOME");
    const std::string restore = saved_home ? saved_home : "";
    ::unsetenv("HOME");
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DOCUMENTS_DIR");
    const struct passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    std::string home = account->pw_dir;
    // A home of "/" would otherwise make the expected path begin with two slashes.
    if (home == "/") home = "";
    EXPECT_EQ(platform::DocumentsFolder(), home + "/Documents");
    if (saved_home) ::setenv("HOME", restore.c_str(), 1);
}

int FailingEntry() {
    platform::ThrowRuntimeError("Could not open file: Credits.txt");
}

TEST(SystemDeathTest, UnhandledErrorEndsWithMinusOne) {
    // A process reports the low eight bits of its exit status, so -1 arrives as 255.
    EXPECT_EXIT(platform::RunProgram(FailingEntry), testing::ExitedWithCode(255),
                "Could not open file: Credits.txt");
}

TEST(System, NotifyWithoutADisplayWritesToStandardError) {
    const char* display = std::getenv("DISPLAY");
    const std::string restore = display ? display : "";
    ::unsetenv("DISPLAY");
    // Capturing has to begin before the call whose output is compared.
    testing::internal::CaptureStderr();
    platform::Notify("Font has not been loaded.", false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Font has not been loaded.\n");
    if (display) ::setenv("DISPLAY", restore.c_str(), 1);
}

TEST(System, MemoryInUseGrowsWithAllocations) {
    if (kUnderAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer serves every allocation from its own allocator, which mallinfo2 "
                        "does not see";
    }
    const std::size_t before = platform::MemoryInUse();
    // A megabyte is far beyond a string's inner buffer, so the characters must come from the heap.
    std::string* big = new std::string(1 << 20, 'x');
    EXPECT_GE(platform::MemoryInUse(), before + (1 << 20));
    delete big;
}

}  // namespace
