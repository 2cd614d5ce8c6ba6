/*
 * Checks that a file is replaced as a whole or left alone, and that the error text names the path
 * and the system's reason. The first test runs a table of starting situations through
 * WriteWholeFile, each in a fresh folder. The second collects text and integers in a FileWriter
 * and compares the exact bytes on disk once Commit has succeeded.
 */
#include "platform/file_writer.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "common/temp_folder.hpp"
#include "platform/files.hpp"
#include "platform/stream.hpp"

namespace {

// Reads through the standard library in binary mode, so the bytes come back unchanged and the
// check does not depend on the platform's own streams.
std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
}

TEST(WholeFile, WrittenWholeOrNotAtAllAndTheCallerLearnsWhy) {
    // One starting situation and its expected outcome. "before" prepares the place where
    // Settings.ini would go; a mode of 0 means the permissions are not checked.
    struct Case {
        const char* what;
        std::function<void(const std::string& file)> before;
        std::string name;  // under the folder; empty: the file
        bool written;
        const char* reason;  // after "<path>: "
        unsigned mode = 0;   // of the written file, when checked
    };
    const Case cases[] = {
        {"a new file", [](const std::string&) {}, "", true, ""},
        {"an old file replaced, its permissions kept",
         [](const std::string& file) {
             std::ofstream(file) << "old";
             ::chmod(file.c_str(), 0600);
         },
         "", true, "", 0600},
        {"a folder in the file's place",
         [](const std::string& file) { std::filesystem::create_directory(file); }, "", false,
         "Is a directory"},
        {"a missing folder", [](const std::string&) {}, "none/Settings.ini", false,
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string file = folder / "Settings.ini";
        c.before(file);
        // The name passed in is also the one expected in the error, so the missing-folder case
        // must report ".../none/Settings.ini: No such file or directory".
        const std::string name = c.name.empty() ? file : folder / c.name;
        std::string error;
        EXPECT_EQ(platform::WriteWholeFile(name, std::string_view("new"), &error), c.written) << c.what;
        if (c.written) {
            EXPECT_EQ(Content(file), "new") << c.what;
            EXPECT_EQ(error, "") << c.what;
        } else {
            EXPECT_EQ(error, name + ": " + c.reason) << c.what;
        }
        struct stat info {};
        if (c.mode != 0) {
            ASSERT_EQ(::stat(file.c_str(), &info), 0) << c.what;
            // The mask drops the file type bits that st_mode also holds, leaving the nine
            // permission bits to compare with 0600.
            EXPECT_EQ(info.st_mode & 0777, c.mode) << c.what;
        }
        // Nothing is left beside it, whatever happened.
        for (const std::string& entry : platform::ListFolder(folder.path()))
            EXPECT_EQ(entry.find(".tmp"), std::string::npos) << c.what << ": " << entry;
    }
    std::string error;
    // Embedded names can be read but not written.
    EXPECT_FALSE(platform::WriteWholeFile("incbin::Inc/Settings.ini", std::string_view("new"), &error));
}

TEST(WholeFile, TheWriterGathersLinesAsAStreamWritesThem) {
    TempFolder folder;
    platform::FileWriter plain(folder / "plain.txt");
    plain.WriteLine("Caf\xC3\xA9");
    plain.WriteInt(0x01020304);
    ASSERT_TRUE(plain.Commit()) << plain.Error();
    // Without a marker the two UTF-8 bytes C3 A9 become the single byte E9, the line ends in CR
    // LF, and 0x01020304 is stored lowest byte first.
    EXPECT_EQ(Content(folder / "plain.txt"), "Caf\xE9\r\n\x04\x03\x02\x01");
    // The "UTF8::" marker goes before the whole path and keeps the text's bytes as they are.
    platform::FileWriter utf8("UTF8::" + (folder / "utf8.txt"));
    utf8.WriteString("Caf\xC3\xA9");
    ASSERT_TRUE(utf8.Commit()) << utf8.Error();
    EXPECT_EQ(Content(folder / "utf8.txt"), "Caf\xC3\xA9");
    // CopyFile goes the same way.
    ASSERT_TRUE(platform::CopyFile(folder / "utf8.txt", folder / "copy.txt"));
    EXPECT_EQ(Content(folder / "copy.txt"), "Caf\xC3\xA9");
}

}  // namespace
