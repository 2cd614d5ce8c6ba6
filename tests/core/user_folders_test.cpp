#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/temp_folder.hpp"
#include "core/key_value_file.hpp"
#include "core/user_folders.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/stream.hpp"

namespace {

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
    testing::internal::CaptureStdout();
    ASSERT_TRUE(core::EnsureSettingsFile(saveloc));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Settings.ini doesn't exist. Writing new one. (1)\n");
    EXPECT_EQ(Content(saveloc + "Settings/Settings.ini"),
              "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\nlanguage=en\r\ndebug=0\r\n");

    // A second start finds the file and leaves it alone.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(core::EnsureSettingsFile(saveloc));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(UserFolders, UnwritableFolderIsReported) {
    TempFolder folder;
    EXPECT_FALSE(core::EnsureSettingsFile(folder / "does/not/exist/"));
}

TEST(UserFolders, SaveLocationFromEngineIniOrDocuments) {
    TempFolder folder;
    const std::string before = platform::CurrentFolder();
    ASSERT_TRUE(platform::ChangeFolder(folder.path()));
    ASSERT_TRUE(platform::CreateFolder("Settings"));
    ::setenv("XDG_DOCUMENTS_DIR", (folder / "Docs").c_str(), 1);
    struct Case {
        const char* line;
        std::string expected;
    };
    for (const Case& c : {Case{"saveloc=  /srv/Games/  ", "/srv/games/"}, Case{"saveloc= ab ", folder / "Docs/Korvanta/"},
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
        platform::RegisterEmbeddedFile("Inc/Track_" + std::to_string(number) + ".trk", kTrack, sizeof(kTrack) - 1);
    }
    TempFolder folder;
    const std::string saveloc = folder / "";
    core::CreateUserFolders(saveloc);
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

TEST(UserFolders, CodeFolderRunsFromItsParent) {
    TempFolder folder;
    const std::string before = platform::CurrentFolder();
    struct Case {
        std::string start;
        bool has_skin;
        std::string expected;
    };
    ASSERT_TRUE(platform::CreateFolder(folder / "Game"));
    ASSERT_TRUE(platform::CreateFolder(folder / "Lower"));
    for (const char* sub : {"Game/Code", "Game/MyCodeBase", "Lower/code", "Game/SkinnedCode"}) {
        ASSERT_TRUE(platform::CreateFolder(folder / sub));
    }
    ASSERT_TRUE(platform::CreateFolder(folder / "Game/SkinnedCode/Skin"));
    const std::string root = std::filesystem::canonical(folder.path()).string();
    for (const Case& c : {Case{"Game/Code", false, root + "/Game"}, Case{"Game/MyCodeBase", false, root + "/Game"},
                          Case{"Lower/code", false, root + "/Lower/code"},
                          Case{"Game/SkinnedCode", true, root + "/Game/SkinnedCode"}}) {
        ASSERT_TRUE(platform::ChangeFolder(folder / c.start));
        core::EnterProgramFolder();
        EXPECT_EQ(platform::CurrentFolder(), c.expected) << c.start;
    }
    ASSERT_TRUE(platform::ChangeFolder(before));
}

}  // namespace
