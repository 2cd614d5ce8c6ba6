/*
 * Covers the launcher's settings: which display modes are offered, which one is preselected, and
 * how the choice is written to Settings.ini. The saving tests compare the file byte for byte. Two
 * of them make the save fail, once by ending a child process in the middle of the write and once
 * with a full or read-only disk, and expect the old file to survive unchanged. The step hook and
 * the language codes are global state, so the hook is set only in the child and the codes are
 * cleared after use.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/private_mounts.hpp"
#include "common/temp_folder.hpp"
#include "core/settings_file.hpp"
#include "core/user_folders.hpp"
#include "platform/file_writer.hpp"
#include "platform/files.hpp"
#include "platform/stream.hpp"

namespace {

using platform::DisplayMode;

// A file that cannot be opened gives "<missing>", which keeps it apart from an empty one. At most
// 65536 bytes are read.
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
    // Each rejected mode fails on one value alone: the rate, the depth, the width or the height. A
    // rate of 0 passes although 50 does not, and the label then leaves the rate out.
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
    // The result counts only modes that qualify: 800 x 600 is 0, 1024 x 768 at 75 Hz is 1 and 1280
    // x 1024 is 2. The saved 50 Hz mode is not among them, so the item before its place is taken,
    // which is 0.
    for (const Case& c : {Case{{1024, 768, 32, 75}, 1}, Case{{1024, 768, 32, 50}, 0},  // the item just before
                          Case{{640, 480, 32, 60}, 0},  // none listed before it: the first item
                          Case{{1920, 1080, 32, 60}, 0}, Case{{1280, 1024, 32, 60}, 2}}) {
        EXPECT_EQ(core::PreselectedModeIndex(modes, c.saved), c.expected)
            << c.saved.width << "@" << c.saved.hertz;
    }
}

TEST(SettingsFile, SavesTheLaunchersChoiceByteForByte) {
    TempFolder folder;
    // Has to end in a separator, because "Settings" is appended to it directly.
    const std::string saveloc = folder / "";
    ASSERT_TRUE(platform::CreateFolder(saveloc + "Settings"));
    const std::vector<DisplayMode> modes = {{640, 480, 32, 60}, {800, 600, 16, 0}, {1024, 768, 32, 75}};
    struct Case {
        core::LauncherChoice choice;
        const char* expected;
    };
    // The first number of a choice also counts qualifying modes only. 640 x 480 is skipped, so 1
    // means 1024 x 768 and 0 means 800 x 600.
    const Case cases[] = {
        {{1, 1, "de", 1},
         "screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=75\r\nfullscreen=1\r\nlanguage=de\r\ndebug="
         "1\r\n"},
        {{0, 0, "en", 0},
         "screenw=800\r\nscreenh=600\r\nbitdepth=16\r\nhertz=0\r\nfullscreen=0\r\nlanguage=en\r\ndebug="
         "0\r\n"},
        {{-1, 0, "en", 0}, "fullscreen=0\r\nlanguage=en\r\ndebug=0\r\n"},  // no mode chosen: no mode lines
    };
    // All cases save to the same file, so the last one also proves that a save replaces the file
    // and keeps no mode lines from the one before.
    for (const Case& c : cases) {
        core::SaveSettings(saveloc, modes, c.choice);
        EXPECT_EQ(Content(saveloc + "Settings/Settings.ini"), c.expected);
    }
}

// The step at which the writer of the child process below stops.
std::string& StopStep() {
    // The hook is a plain function that captures nothing, so the step's name reaches it through
    // this static.
    static std::string step;
    return step;
}

void StopAtStep(std::string_view step) {
    // _exit runs no destructors and flushes no buffers, much like a killed process. The code 7
    // tells this stop from a save that ran to its end, which exits with 0.
    if (step == StopStep()) ::_exit(7);
}

TEST(SettingsFile, ASaveStoppedBeforeTheRenameKeepsTheOldFileByteForByte) {
    TempFolder folder;
    const std::string saveloc = folder / "";
    ASSERT_TRUE(platform::CreateFolder(saveloc + "Settings"));
    const std::string old = "screenw=1024\r\nscreenh=768\r\nlanguage=de\r\n";
    std::ofstream(saveloc + "Settings/Settings.ini", std::ios::binary) << old;
    const std::vector<DisplayMode> modes = {{800, 600, 32, 60}};
    for (const char* step : {"written", "synced"}) {
        // Empties the stdio buffers first, or the child would inherit a copy of pending output
        // that could be printed twice.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            // The launcher's save, killed between two steps of the writer.
            StopStep() = step;
            platform::SetWriteStepHook(StopAtStep);
            core::SaveSettings(saveloc, modes, {0, 0, "en", 0});
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // An exit code of 0 would mean that the writer never reported this step, and the check of
        // the old file would then prove nothing.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << step << ": the writer was not stopped";
        EXPECT_EQ(Content(saveloc + "Settings/Settings.ini"), old) << step;
    }
    // The next save replaces it whole.
    ASSERT_TRUE(core::SaveSettings(saveloc, modes, {0, 0, "en", 0}));
    EXPECT_EQ(Content(saveloc + "Settings/Settings.ini"),
              "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=0\r\nlanguage=en\r\ndebug="
              "0\r\n");
}

TEST(SettingsFile, AFullDiskOrAReadOnlyFolderKeepsTheOldFileAndSaysWhy) {
    TempFolder folder;
    const std::string saveloc = folder / "Korvanta/";
    ASSERT_TRUE(platform::CreateFolder(saveloc));
    // The lambda reports through its text: empty when all went well, "unavailable" to skip the
    // test, otherwise a list of what failed.
    const std::string result = private_mounts::Run([&]() -> std::string {
        if (!private_mounts::MountSmallDisk(saveloc, 64)) return "unavailable";
        // The folders are made after the mount, since a mount hides whatever the folder held
        // before.
        core::CreateUserFolders(saveloc);
        const std::string file = saveloc + "Settings/Settings.ini";
        const std::string old = "screenw=1024\r\n";
        // Written before the disk is filled, while there is still room for it.
        std::ofstream(file, std::ios::binary) << old;
        const std::vector<DisplayMode> modes = {{800, 600, 32, 60}};
        std::string outcome;
        private_mounts::FillDisk(saveloc);
        std::string error;
        if (core::SaveSettings(saveloc, modes, {0, 0, "en", 0}, &error)) outcome += "saved on a full disk; ";
        // The message must name the settings file itself, followed by the system's reason.
        if (error != file + ": No space left on device") outcome += "full disk said \"" + error + "\"; ";
        if (Content(file) != old) outcome += "the full disk lost the old file; ";
        // Comes last, because the earlier steps need to write to the disk.
        if (!private_mounts::MakeReadOnly(saveloc)) return outcome + "no read-only remount";
        if (core::SaveSettings(saveloc, modes, {0, 0, "en", 0}, &error))
            outcome += "saved on a read-only disk; ";
        if (error != file + ": Read-only file system") outcome += "read-only folder said \"" + error + "\"; ";
        if (Content(file) != old) outcome += "the read-only folder lost the old file; ";
        return outcome;
    });
    if (result == "unavailable") GTEST_SKIP() << "this machine grants no private mount namespace";
    EXPECT_EQ(result, "");
}

TEST(SettingsFile, LanguageCodesByIndex) {
    core::LanguageCodes() = {"de", "en", "fr"};
    EXPECT_EQ(core::GetLanguageIndex("en"), 1);
    // The lookup is case-sensitive and gives -1 for an unknown code, which GetLanguageCode turns
    // into an empty string.
    EXPECT_EQ(core::GetLanguageIndex("EN"), -1);
    EXPECT_EQ(core::GetLanguageCode(2), "fr");
    EXPECT_EQ(core::GetLanguageCode(-1), "");
    // The list is shared by the whole process, so it is emptied for later tests.
    core::LanguageCodes().clear();
}

}  // namespace
