/*
 * Checks what the log writes to its file, standard output, standard error and a hook, with logging
 * on and off. The fixture points the log at a temporary folder, and the tests compare whole
 * outputs byte for byte. Switching logging on or off writes a line itself, so those lines appear
 * in the expected texts. The log's state belongs to the process, which is why each test puts it
 * back.
 */
#include "support/log.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "common/temp_folder.hpp"
#include "file_bytes.hpp"
#include "platform/files.hpp"

namespace {

using namespace support;
using support_tests::ReadFile;
using support_tests::WriteFile;

class LogFile : public testing::Test {
  protected:
    void SetUp() override {
        path_ = folder_ / "korvanta.log";
        SetLogFilePath(path_);
    }
    // Logging goes off while the path still points into the temporary folder, so the closing line
    // lands there and not in the default log file.
    void TearDown() override {
        SetLogging(0);
        SetLogFilePath("");
    }
    TempFolder folder_;
    std::string path_;
};

TEST_F(LogFile, WritesNothingWhileOff) {
    testing::internal::CaptureStdout();
    LogMessage("Load Skin");
    // Switching off what is already off must not write "Logging stopped".
    SetLogging(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(LogFile, FirstLineOfARunStartsTheFileAnewAndLaterOnesAppend) {
    WriteFile(path_, "a log of an earlier run\r\n");
    testing::internal::CaptureStdout();
    SetLogging(1);
    LogMessage("Load Skin");
    SetLogging(0);
    LogMessage("while off");
    SetLogging(1);
    // The old line is gone, because the first write replaced the file. Switching off and on again
    // within the run only appends, and the message sent in between appears nowhere.
    const std::string expected = "Logging started\r\nLoad Skin\r\nLogging stopped\r\nLogging started\r\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    EXPECT_EQ(ReadFile(path_), expected);
}

TEST_F(LogFile, FlagsAddThePrefixDropTheLineEndAndNotify) {
    ::unsetenv("DISPLAY");  // the notification box then goes to standard error
    ::unsetenv("WAYLAND_DISPLAY");
    const struct {
        int flags;
        std::string line;
        std::string notified;
    } cases[] = {
        {0, "TShopItem.Buy\r\n", ""},
        {kLogError, "Error: TShopItem.Buy\r\n", ""},
        {kLogNoLineEnd, "TShopItem.Buy", ""},
        {kLogError | kLogNoLineEnd, "Error: TShopItem.Buy", ""},
        {kLogNotify | kLogError, "Error: TShopItem.Buy\r\n", "TShopItem.Buy\n"},
    };
    std::vector<std::string> hooked;
    for (const auto& c : cases) {
        // The hook gets each finished line, prefix and line end included. It's set anew each round
        // because the round ends by removing it.
        SetLogging(1, [&hooked](const std::string& line) { hooked.push_back(line); });
        testing::internal::CaptureStderr();
        LogMessage("TShopItem.Buy", c.flags);
        // The notice carries the bare message: no "Error: " even when that flag is set, and a
        // plain newline at its end.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.notified) << "flags " << c.flags;
        EXPECT_EQ(hooked.back(), c.line) << "flags " << c.flags;
        SetLogging(0, nullptr);
    }
    EXPECT_EQ(hooked.front(), "Logging started\r\n");
    const std::string file = ReadFile(path_);
    // Without a line end, the next line follows directly, here the one from switching off. The
    // line before it ties the match to a round that set both flags.
    EXPECT_NE(file.find("Logging started\r\nError: TShopItem.Buy"
                        "Logging stopped\r\n"),
              std::string::npos);
}

TEST_F(LogFile, FailuresReachTheFileWhetherLoggingIsOnOrNot) {
    testing::internal::CaptureStdout();
    // Logging is still off, so the failure goes to the file alone; once it's on, standard output
    // gets it too.
    LogFailure("Settings.ini: No space left on device");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ReadFile(path_), "Error: Settings.ini: No space left on device\r\n");
    testing::internal::CaptureStdout();
    SetLogging(1);
    LogFailure("again");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Logging started\r\nError: again\r\n");
    // The first failure had already started the file, so switching on appends to it instead of
    // replacing it.
    EXPECT_EQ(ReadFile(path_),
              "Error: Settings.ini: No space left on device\r\nLogging started\r\nError: again\r\n");
}

TEST_F(LogFile, FileHoldsOneBytePerCharacterWhileStandardOutputKeepsUtf8) {
    testing::internal::CaptureStdout();
    SetLogging(1);
    LogMessage("Caf\xC3\xA9");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Logging started\r\nCaf\xC3\xA9\r\n");
    // The é is two bytes in UTF-8, C3 A9, and the single byte E9 in the file.
    EXPECT_EQ(ReadFile(path_), "Logging started\r\nCaf\xE9\r\n");
}

TEST_F(LogFile, AFileThatCannotBeCreatedIsTriedAgainByTheNextLine) {
    const std::string folder = folder_ / "later";
    SetLogFilePath(folder + "/korvanta.log");
    testing::internal::CaptureStdout();
    SetLogging(1);
    // The folder appears only after the first line failed to reach the file. That line is on
    // standard output but is not written later, so the file begins with the second.
    std::filesystem::create_directory(folder);
    LogMessage("Load Skin");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Logging started\r\nLoad Skin\r\n");
    EXPECT_EQ(ReadFile(folder + "/korvanta.log"), "Load Skin\r\n");
}

TEST(LogFilePath, IsTheExecutableWithItsExtensionReplaced) {
    // An empty path brings back the default, which is derived from the executable.
    SetLogFilePath("");
    const std::string executable = platform::ExecutablePath();
    EXPECT_EQ(LogFilePath(), executable + ".log");  // the test program has no extension
    SetLogFilePath("/tmp/elsewhere.log");
    EXPECT_EQ(LogFilePath(), "/tmp/elsewhere.log");
    SetLogFilePath("");
}

}  // namespace
