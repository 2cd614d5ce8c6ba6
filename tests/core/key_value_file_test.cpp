#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/temp_folder.hpp"
#include "core/key_value_file.hpp"
#include "platform/stream.hpp"
#include "support/log.hpp"

namespace {

class KeyValueFile : public testing::Test {
  protected:
    void Write(const std::string& bytes) {
        auto out = platform::CreateOutput(path_);
        out->Write(bytes.data(), bytes.size());
    }
    // Logs every line the reader writes, without a file of its own.
    std::vector<std::string> Logged() const { return logged_; }
    void SetUp() override {
        support::SetLogFilePath(folder_ / "test.log");
        support::SetLogging(1, [this](const std::string& line) { logged_.push_back(line); });
        logged_.clear();
    }
    void TearDown() override { support::SetLogging(0); }

    TempFolder folder_;
    std::string path_ = folder_ / "Engine.ini";
    std::vector<std::string> logged_;
};

TEST_F(KeyValueFile, ReadsNumbersAsTheSettingsFilesNeed) {
    Write(
        "screenw=640\r\nSCREENW=1024\r\nscreenh = 768\nport\nportable=5\nspeed=1.5e1x\r\nneg=-2.9\nhex=0x10\n"
        "tyres\r=3\nraindrops=9999999");
    struct Case {
        const char* key;
        float min, max, expected;
    };
    const std::vector<Case> cases = {
        {"screenw", 800, 1440, 1024},  // the last matching line wins, keys in any case
        {"ScreenW", 0, 2000, 1024},
        {"screenh", 600, 900, 600},  // " = 768" begins with "=", so 0, lifted to the minimum
        {"speed", 0, 100, 15},       // reading stops at the first character that does not fit
        {"neg", -10, 10, -2.9f},
        {"hex", 0, 100, 0},   // decimal only
        {"tyres", 0, 10, 3},  // carriage returns vanish anywhere in a line
        {"raindrops", 100, 10000, 10000},
        {"missing", 10, 120, 10},
        {"neg", 5, 1, 1},  // min above max gives max
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(core::LoadFloatVariable(path_, c.key, c.min, c.max), c.expected) << c.key;
    // "port" alone is found with an empty value, then "portable=5" also begins with the key.
    EXPECT_FLOAT_EQ(core::LoadFloatVariable(path_, "port", 0, 100000000), 0);
}

TEST_F(KeyValueFile, StringsAreLowerCasedAndUntrimmed) {
    Write("Language=EN\nproxy= Proxy.Local \nsaveloc=\n");
    EXPECT_EQ(core::LoadStringVariable(path_, "language"), "en");
    EXPECT_EQ(core::LoadStringVariable(path_, "proxy"), " proxy.local ");
    EXPECT_EQ(core::LoadStringVariable(path_, "saveloc"), "");
    EXPECT_EQ(core::LoadStringVariable(folder_ / "none.ini", "language"), "");
    // Paths and host names keep their case; the key still matches in any case.
    EXPECT_EQ(core::LoadStringVariableKeepCase(path_, "PROXY"), " Proxy.Local ");
}

TEST_F(KeyValueFile, LogsWhatItLookedFor) {
    Write("debug\n");
    core::LoadFloatVariable(path_, "debug", 0, 1);
    core::LoadFloatVariable(path_, "Missing", 0, 1);
    core::LoadStringVariable(folder_ / "none.ini", "language");
    const std::vector<std::string> expected = {
        "Load variable: debug\r\n",
        "Load variable: missing\r\n",
        "Could not load variable: missing\r\n",
        "Load variable: language\r\n",
        "Could not open file: " + (folder_ / "none.ini") + ": language\r\n",
        "Could not load variable: language\r\n",
    };
    EXPECT_EQ(Logged(), expected);
}

TEST_F(KeyValueFile, AFileLargerThanSettingsCanBeIsRefusedNotRead) {
    // A sparse file of 64 GiB: reading it whole took all memory.
    Write("screenw=1024\n");
    std::filesystem::resize_file(path_, std::uintmax_t{64} << 30);
    EXPECT_FLOAT_EQ(core::LoadFloatVariable(path_, "screenw", 800, 1440), 800);
    const std::vector<std::string> expected = {
        "Load variable: screenw\r\n",
        "Error: " + path_ + ": larger than 1048576 bytes, not read\r\n",
        "Could not open file: " + path_ + ": screenw\r\n",
        "Could not load variable: screenw\r\n",
    };
    EXPECT_EQ(Logged(), expected);
}

TEST(ParseLeadingFloat, ReadsLikeTheCLibrary) {
    struct Case {
        const char* text;
        float expected;
    };
    for (const Case c :
         {Case{"  42abc", 42}, Case{"+.5", 0.5f}, Case{"abc", 0}, Case{"", 0}, Case{"-", 0},
          Case{"1e3", 1000}, Case{"inf", 0}, Case{"7.", 7}, Case{"1e-50", 0},
          Case{"0.000000000000000000000000000000000000000000000000001", 0},
          Case{"-0.000000000000000000000000000000000000000000000000001e2", 0},
          Case{"100000000000000000000000000000000000000000000000", INFINITY}, Case{"0.001e60", INFINITY}}) {
        EXPECT_FLOAT_EQ(core::ParseLeadingFloat(c.text), c.expected) << c.text;
    }
}

}  // namespace
