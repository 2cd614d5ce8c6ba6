/*
 * Checks the start-up work on folders: making the player's folders, writing default settings,
 * choosing the save location, installing the built-in circuits and finding the folder the program
 * runs from. Each test builds its files in a temporary folder and compares what is on disk
 * afterwards. Tests that change the process's current folder note it first and go back at the end,
 * because relative paths such as Settings/Engine.ini depend on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "common/temp_folder.hpp"
#include "core/key_value_file.hpp"
#include "core/user_folders.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/stream.hpp"

namespace {

// A file that does not open gives "<missing>", so a failed comparison shows a readable reason and
// no null stream is used. The read asks for at most 1 << 20 bytes, 1 MiB.
std::string Content(const std::string& path) {
    auto in = platform::OpenInput(path);
    return in ? in->ReadBytes(1 << 20) : "<missing>";
}

TEST(UserFolders, FirstRunMakesFoldersAndDefaultSettings) {
    TempFolder folder;
    const std::string saveloc = folder / "Documents/Korvanta/";  // no Documents folder yet
    core::CreateUserFolders(saveloc);
    for (const char* sub : {"Settings", "Save", "Tracks"}) {
        EXPECT_EQ(platform::GetFileKind(saveloc + sub), platform::FileKind::Folder) << sub;
    }
    // The notice of a new file goes to standard output, so it is captured here and compared; the
    // second start below must print nothing.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(core::EnsureSettingsFile(saveloc));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Settings.ini doesn't exist. Writing new one. (1)\n");
    EXPECT_EQ(Content(saveloc + "Settings/Settings.ini"),
              "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\nlanguage=en\r\ndebug="
              "0\r\n");

    // A second start finds the file and leaves it alone.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(core::EnsureSettingsFile(saveloc));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(UserFolders, SettingsThatCannotBeReadAreWrittenAgainOrTheReasonIsGiven) {
    const std::string defaults =
        "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\nlanguage=en\r\ndebug=0\r\n";
    // A row of the table: make puts something at the settings path, ensured is the result expected
    // from EnsureSettingsFile.
    struct Case {
        const char* what;
        std::function<void(const std::string& file)> make;
        bool ensured;
        std::string content;  // afterwards; for a failure, the reason after "<path>: "
    };
    const Case cases[] = {
        {"a player's file", [](const std::string& f) { std::ofstream(f) << "screenw=1024\r\n"; }, true,
         "screenw=1024\r\n"},
        {"an empty file left by a stopped save", [](const std::string& f) { std::ofstream{f}; }, true,
         defaults},
        {"a sparse file of 64 GiB",
         [](const std::string& f) {
             // Opening the stream creates the file, since resize_file needs an existing one. The
             // resize then sets a length of 64 * 2^30 bytes without writing them, so code that
             // read the whole file into memory would fail here.
             std::ofstream{f};
             std::filesystem::resize_file(f, std::uintmax_t{64} << 30);
         },
         true, defaults},
        {"a folder", [](const std::string& f) { std::filesystem::create_directory(f); }, false,
         "Is a directory"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's file, or folder of the same name, out of the
        // next.
        TempFolder folder;
        // The save location must end in a slash, because file names are appended to it by plain
        // concatenation.
        const std::string saveloc = folder / "";
        core::CreateUserFolders(saveloc);
        const std::string file = saveloc + "Settings/Settings.ini";
        c.make(file);
        std::string error;
        testing::internal::CaptureStdout();
        EXPECT_EQ(core::EnsureSettingsFile(saveloc, &error), c.ensured) << c.what;
        testing::internal::GetCapturedStdout();
        // One comparison serves both outcomes: the file's content on success, the reason on
        // failure. For the folder case the expected text is the settings path followed by ": Is a
        // directory".
        EXPECT_EQ(c.ensured ? Content(file) : error, c.ensured ? c.content : file + ": " + c.content)
            << c.what;
    }
    TempFolder folder;
    std::string error;
    // Here the parent folders were never made, so the defaults cannot be written either and the
    // call reports the system's reason.
    EXPECT_FALSE(core::EnsureSettingsFile(folder / "does/not/exist/", &error));
    EXPECT_EQ(error, folder / "does/not/exist/Settings/Settings.ini: No such file or directory");
}

TEST(UserFolders, SaveLocationFromEngineIniOrDocuments) {
    TempFolder folder;
    const std::string before = platform::CurrentFolder();
    // Engine.ini is looked up relative to the current folder, so the test moves to where it writes
    // that file.
    ASSERT_TRUE(platform::ChangeFolder(folder.path()));
    ASSERT_TRUE(platform::CreateFolder("Settings"));
    ::setenv("XDG_DOCUMENTS_DIR", (folder / "Docs").c_str(), 1);
    struct Case {
        const char* line;
        std::string expected;
    };
    // The first value loses the spaces around it. The short value "ab" is not accepted and gives
    // the same documents folder as a file without the key.
    for (const Case& c :
         {Case{"saveloc=  /srv/Games/  ", "/srv/Games/"}, Case{"saveloc= ab ", folder / "Docs/Korvanta/"},
          Case{"other=1", folder / "Docs/Korvanta/"}}) {
        platform::CreateOutput("Settings/Engine.ini")->WriteLine(c.line);
        EXPECT_EQ(core::ResolveSaveLocation(), c.expected) << c.line;
    }
    ::unsetenv("XDG_DOCUMENTS_DIR");
    ASSERT_TRUE(platform::ChangeFolder(before));
}

TEST(UserFolders, InstallTracksKeepsThePlayersFiles) {
    static const char kTrack[] = "BUILT-IN";
    for (int number = 1; number <= 18; ++number) {
        // sizeof counts the literal's closing zero, so one is taken off: 9 - 1 = 8 bytes, the
        // length of BUILT-IN.
        platform::RegisterEmbeddedFile("Inc/Track_" + std::to_string(number) + ".trk", kTrack,
                                       sizeof(kTrack) - 1);
    }
    TempFolder folder;
    const std::string saveloc = folder / "";
    core::CreateUserFolders(saveloc);
    // The edit is in place before the install, under a name the install itself uses, so an
    // overwrite would show.
    platform::CreateOutput(saveloc + "Tracks/01_Australia.trk")->WriteString("MY EDIT");
    core::InstallTracks(saveloc);
    EXPECT_EQ(Content(saveloc + "Tracks/01_Australia.trk"), "MY EDIT");
    EXPECT_EQ(Content(saveloc + "Tracks/17_Abu Dhabi.trk"), "BUILT-IN");
    EXPECT_EQ(platform::ListFolder(saveloc + "Tracks").size(), 17u);  // the eighteenth stays inside
    // A deleted built-in circuit comes back at the next start.
    platform::DeleteFile(saveloc + "Tracks/05_Spain.trk");
    core::InstallTracks(saveloc);
    EXPECT_EQ(Content(saveloc + "Tracks/05_Spain.trk"), "BUILT-IN");
}

}  // namespace

namespace {

// The empty entry comes first and makes the folder itself before its subfolders. The function
// returns void because ASSERT_TRUE leaves it with a plain return.
void MakeProgramFolder(const std::string& folder) {
    for (const char* sub : {"", "/Skin", "/Languages", "/Settings"})
        ASSERT_TRUE(platform::CreateFolder(folder + sub));
    platform::CreateOutput(folder + "/Settings/Engine.ini")->WriteLine("raindrops=500");
}

TEST(UserFolders, ProgramFolderFromStartFolderOrExecutable) {
    TempFolder folder;
    const std::string root = folder.path();
    MakeProgramFolder(root + "/Game");
    MakeProgramFolder(root + "/Plain");
    MakeProgramFolder(root + "/bin");
    MakeProgramFolder(root + "/bin/data");
    // Both bin and bin/data are complete program folders, so an answer of bin/data shows that data
    // beside the executable is preferred to the executable's own folder. The executable is just a
    // path here; no such file is made.
    const std::string executable = root + "/bin/korvanta";
    struct Case {
        std::string start, expected;
    };
    // The start folder is tried before the executable's surroundings. The Code folders named here
    // are not created: the name and the files in the parent decide.
    for (const Case& c : {
             Case{root + "/Game/Code", root + "/Game"},        // a Code folder runs from its parent
             Case{root + "/Game/MyCodeBase", root + "/Game"},  // the letters anywhere in a name
             Case{root + "/Plain", root + "/Plain"},           // a program folder stays
             Case{root + "/Plain/code", root + "/bin/data"},   // lower case is no Code folder
             Case{root + "/Empty/Code", root + "/bin/data"},   // the parent lacks the files
             Case{"/", root + "/bin/data"},
         }) {
        EXPECT_EQ(core::FindProgramFolder(c.start, executable), c.expected) << c.start;
    }
    // Without data/ beside it, the executable's own folder is the program folder.
    EXPECT_EQ(core::FindProgramFolder("/", root + "/Game/korvanta"), root + "/Game");
}

TEST(UserFolders, EnterProgramFolderMovesAndReportsTheStart) {
    TempFolder folder;
    const std::string before = platform::CurrentFolder();
    // The temporary path may lead through a symbolic link while the current folder is reported
    // resolved; the canonical form lets the two be compared as strings.
    const std::string root = std::filesystem::canonical(folder.path()).string();
    MakeProgramFolder(root + "/Game");
    ASSERT_TRUE(platform::CreateFolder(root + "/Game/Code"));
    ASSERT_TRUE(platform::ChangeFolder(root + "/Game/Code"));
    // The call returns the folder the program was started in, and moves to the program folder as
    // its side effect.
    EXPECT_EQ(core::EnterProgramFolder(), root + "/Game/Code");
    EXPECT_EQ(platform::CurrentFolder(), root + "/Game");
    ASSERT_TRUE(platform::ChangeFolder(before));
}

}  // namespace
