/*
 * Exercises file access on real temporary folders: names resolved without regard to case, folder
 * listing and creation, copying, deleting and the markers in stream names. Most tests build a
 * small tree with the platform's own calls, then look at it through a differently spelled path or
 * after an operation that must fail. Paths that succeed are compared with the spelling on disk,
 * and failures are checked by what they leave behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/stream.hpp"
#include "common/temp_folder.hpp"

namespace {

// The assertion returns from this helper alone: when the file cannot be created the failure is
// recorded, but the calling test goes on.
void Touch(const std::string& path, const std::string& content = "x") {
    auto out = platform::CreateOutput(path);
    ASSERT_TRUE(out) << path;
    out->WriteString(content);
}

// Reads at most 1 MiB (1 << 20 bytes). A file that does not open gives "<missing>", which keeps it
// apart from an empty one.
std::string Content(const std::string& path) {
    auto in = platform::OpenInput(path);
    return in ? in->ReadBytes(1 << 20) : "<missing>";
}

TEST(Files, ComponentsMatchWithoutRegardToCaseAndBackslashes) {
    TempFolder folder;
    ASSERT_TRUE(platform::CreateFolder(folder / "Skin"));
    ASSERT_TRUE(platform::CreateFolder(folder / "Skin/Graphics"));
    Touch(folder / "Skin/Graphics/panel.png", "panel");

    EXPECT_EQ(platform::ResolvePath(folder / "Skin/graphics/panel.png"), folder / "Skin/Graphics/panel.png");
    // Folder names and the file name are each matched to the entry on disk, and the result carries
    // the disk's spelling with forward slashes, not the caller's.
    EXPECT_EQ(platform::ResolvePath(folder / "skin\\GRAPHICS\\Panel.PNG"), folder / "Skin/Graphics/panel.png");
    EXPECT_EQ(Content(folder / "SKIN/graphics/panel.png"), "panel");
    EXPECT_EQ(platform::GetFileKind(folder / "skin/graphics"), platform::FileKind::Folder);
    // A new file under a folder named in another case lands in that folder.
    Touch(folder / "skin/graphics/new.png");
    EXPECT_EQ(platform::GetFileKind(folder / "Skin/Graphics/new.png"), platform::FileKind::File);
    EXPECT_EQ(platform::GetFileKind(folder / "Skin/nothing.png"), platform::FileKind::None);
}

TEST(Files, RelativePathsResolveAgainstTheWorkingFolder) {
    TempFolder folder;
    // The working folder belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const std::string before = platform::CurrentFolder();
    ASSERT_TRUE(platform::CreateFolder(folder / "Settings"));
    Touch(folder / "Settings/Engine.ini", "updatespersecond=60");
    ASSERT_TRUE(platform::ChangeFolder(folder.path()));
    // The temporary path may run through symbolic links; canonical() resolves them, as the
    // reported working folder has them resolved too.
    EXPECT_EQ(platform::CurrentFolder(), std::filesystem::canonical(folder.path()).string());
    EXPECT_EQ(Content("settings\\engine.ini"), "updatespersecond=60");
    EXPECT_EQ(platform::GetFileKind("Settings"), platform::FileKind::Folder);
    ASSERT_TRUE(platform::ChangeFolder(before));
}

TEST(Files, ListingIsSortedByBytes) {
    TempFolder folder;
    // Names differing only in case are made outside the platform, which would
    // match the second one to the first.
    for (const char* name : {"b.png", "Track_10.png", "a.png", "Track_2.png", "_x", "B.png"}) {
        std::ofstream(folder / name) << "x";
    }
    ASSERT_TRUE(platform::CreateFolder(folder / "sub"));
    // Byte order puts capitals before '_' (0x5F) and '_' before small letters. Track_10 precedes
    // Track_2 because '1' is less than '2'; digits are not read as numbers. The folder "sub" is
    // listed among the files.
    EXPECT_EQ(platform::ListFolder(folder.path()),
              (std::vector<std::string>{"B.png", "Track_10.png", "Track_2.png", "_x", "a.png", "b.png", "sub"}));
    EXPECT_TRUE(platform::ListFolder(folder / "missing").empty());
}

TEST(Files, CreateFolderMakesOneLevelAndIsQuietWhenItExists) {
    TempFolder folder;
    EXPECT_TRUE(platform::CreateFolder(folder / "Korvanta"));
    EXPECT_TRUE(platform::CreateFolder(folder / "Korvanta/"));
    // Neither "a" nor "a/b" exists, and missing parents are not made.
    EXPECT_FALSE(platform::CreateFolder(folder / "a/b/c"));
    Touch(folder / "file");
    // An existing entry counts as success only when it is a folder, as with "Korvanta/" above, not
    // when it is a file.
    EXPECT_FALSE(platform::CreateFolder(folder / "file"));
}

TEST(Files, CopyReplacesWholeOrNotAtAll) {
    TempFolder folder;
    static const char kTrack[] = "TRACKDATA";
    // The - 1 leaves out the terminating zero, so the copy holds exactly the nine characters
    // compared below.
    platform::RegisterEmbeddedFile("Inc/Track_T.trk", kTrack, sizeof(kTrack) - 1);

    ASSERT_TRUE(platform::CopyFile("incbin::Inc/Track_T.trk", folder / "01_Test.trk"));
    EXPECT_EQ(Content(folder / "01_Test.trk"), "TRACKDATA");
    Touch(folder / "source.txt", "new content");
    ASSERT_TRUE(platform::CopyFile(folder / "source.txt", folder / "01_Test.trk"));
    EXPECT_EQ(Content(folder / "01_Test.trk"), "new content");

    // A missing source, or a destination folder that cannot be written,
    // leaves the old file as it was and no temporary file behind.
    EXPECT_FALSE(platform::CopyFile(folder / "missing.txt", folder / "01_Test.trk"));
    EXPECT_EQ(Content(folder / "01_Test.trk"), "new content");
    ASSERT_TRUE(platform::CreateFolder(folder / "locked"));
    Touch(folder / "locked/keep.trk", "old");
    ::chmod((folder / "locked").c_str(), 0555);
    // Mode 0555 forbids new entries in the folder but leaves keep.trk itself writable. A copy that
    // wrote straight into the old file would succeed here, so the refusal shows that the new
    // content needs an entry of its own first.
    if (::geteuid() != 0) {  // root writes anywhere
        EXPECT_FALSE(platform::CopyFile(folder / "source.txt", folder / "locked/keep.trk"));
        EXPECT_EQ(Content(folder / "locked/keep.trk"), "old");
    }
    ::chmod((folder / "locked").c_str(), 0755);
    // An exact listing, so a leftover of the failed copy from missing.txt would show up as a
    // fourth name.
    EXPECT_EQ(platform::ListFolder(folder.path()), (std::vector<std::string>{"01_Test.trk", "locked", "source.txt"}));
}

TEST(Files, DeleteRemovesFilesOnly) {
    TempFolder folder;
    Touch(folder / "save.db");
    ASSERT_TRUE(platform::CreateFolder(folder / "Save"));
    // "SAVE.db" must find save.db and leave the folder "Save" alone, though the names begin alike.
    EXPECT_TRUE(platform::DeleteFile(folder / "SAVE.db"));
    EXPECT_EQ(platform::GetFileKind(folder / "save.db"), platform::FileKind::None);
    EXPECT_FALSE(platform::DeleteFile(folder / "Save"));
    EXPECT_EQ(platform::GetFileKind(folder / "Save"), platform::FileKind::Folder);
    // Deleting a name that does not exist is a success, so callers need not look first.
    EXPECT_TRUE(platform::DeleteFile(folder / "never-there"));
}

TEST(Files, StreamNamesCarryTheirMarkers) {
    // Both markers are taken off the front, "UTF8::" before "incbin::", and the rest has its
    // backslash turned into a slash.
    const platform::StreamName name = platform::ParseStreamName("UTF8::incbin::Inc\\Credits.txt");
    EXPECT_TRUE(name.utf8);
    EXPECT_TRUE(name.embedded);
    EXPECT_EQ(name.path, "Inc/Credits.txt");
    // The word inside an ordinary path is no marker.
    EXPECT_FALSE(platform::ParseStreamName("Settings/incbin.txt").embedded);
}

TEST(Files, ExecutablePathNamesThisProgram) {
    const std::string self = platform::ExecutablePath();
    EXPECT_EQ(platform::GetFileKind(self), platform::FileKind::File);
    EXPECT_NE(self.find("tests_platform"), std::string::npos);
}

}  // namespace
