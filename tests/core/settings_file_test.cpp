#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/temp_folder.hpp"
#include "core/settings_file.hpp"
#include "platform/files.hpp"
#include "platform/stream.hpp"

namespace {

using platform::DisplayMode;

std::string Content(const std::string& path) {
    auto in = platform::OpenInput(path);
    return in ? in->ReadBytes(1 << 16) : "<missing>";
}

TEST(DisplayModes, QualificationAndLabels) {
    struct Case {
        DisplayMode mode;
        bool qualifies;
        const char* label;
    };
    const Case cases[] = {
        {{1024, 768, 32, 75}, true, "1024 x 768, 32-bit, 75 Hz"},
        {{800, 600, 16, 0}, true, "800 x 600, 16-bit"},  // a rate the display does not tell
        {{800, 600, 32, 60}, true, "800 x 600, 32-bit, 60 Hz"},
        {{1024, 768, 32, 50}, false, ""},
        {{1024, 768, 24, 60}, false, ""},
        {{799, 600, 32, 60}, false, ""},
        {{800, 599, 32, 60}, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::QualifiesForResolutionBox(c.mode), c.qualifies)
            << c.mode.width << "x" << c.mode.hertz;
        if (c.qualifies) {
            EXPECT_EQ(core::DisplayModeLabel(c.mode), c.label);
        }
    }
}

TEST(DisplayModes, PreselectionOfTheSavedMode) {
    const std::vector<DisplayMode> modes = {{640, 480, 32, 60},
                                            {800, 600, 32, 60},
                                            {1024, 768, 32, 50},
                                            {1024, 768, 32, 75},
                                            {1280, 1024, 32, 60}};
    struct Case {
        DisplayMode saved;
        int expected;
    };
    for (const Case& c : {Case{{1024, 768, 32, 75}, 1}, Case{{1024, 768, 32, 50}, 0},  // the item just before
                          Case{{640, 480, 32, 60}, 0},  // none listed before it: the first item
                          Case{{1920, 1080, 32, 60}, 0}, Case{{1280, 1024, 32, 60}, 2}}) {
        EXPECT_EQ(core::PreselectedModeIndex(modes, c.saved), c.expected)
            << c.saved.width << "@" << c.saved.hertz;
    }
}

TEST(SettingsFile, SavesTheLaunchersChoiceByteForByte) {
    TempFolder folder;
    const std::string saveloc = folder / "";
    ASSERT_TRUE(platform::CreateFolder(saveloc + "Settings"));
    const std::vector<DisplayMode> modes = {{640, 480, 32, 60}, {800, 600, 16, 0}, {1024, 768, 32, 75}};
    struct Case {
        core::LauncherChoice choice;
        const char* expected;
    };
    const Case cases[] = {
        {{1, 1, "de", 1},
         "screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=75\r\nfullscreen=1\r\nlanguage=de\r\ndebug="
         "1\r\n"},
        {{0, 0, "en", 0},
         "screenw=800\r\nscreenh=600\r\nbitdepth=16\r\nhertz=0\r\nfullscreen=0\r\nlanguage=en\r\ndebug="
         "0\r\n"},
        {{-1, 0, "en", 0}, "fullscreen=0\r\nlanguage=en\r\ndebug=0\r\n"},  // no mode chosen: no mode lines
    };
    for (const Case& c : cases) {
        core::SaveSettings(saveloc, modes, c.choice);
        EXPECT_EQ(Content(saveloc + "Settings/Settings.ini"), c.expected);
    }
}

TEST(SettingsFile, LanguageCodesByIndex) {
    core::LanguageCodes() = {"de", "en", "fr"};
    EXPECT_EQ(core::GetLanguageIndex("en"), 1);
    EXPECT_EQ(core::GetLanguageIndex("EN"), -1);
    EXPECT_EQ(core::GetLanguageCode(2), "fr");
    EXPECT_EQ(core::GetLanguageCode(-1), "");
    core::LanguageCodes().clear();
}

}  // namespace
