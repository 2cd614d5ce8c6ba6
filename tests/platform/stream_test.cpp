/*
 * Writes small files into a temporary folder through platform output streams, reads them back
 * through input streams and compares lines, integers and raw bytes. The line-based cases go
 * through WriteRaw and ReadAllLines, while the integer case uses its streams directly. Bytes
 * registered in memory go through the same line reader under the incbin:: prefix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/embedded_files.hpp"
#include "platform/stream.hpp"
#include "common/temp_folder.hpp"

namespace {

// ASSERT_TRUE returns from the function it stands in, so this helper has to return void. A failure
// here is recorded, but the calling test runs on.
void WriteRaw(const std::string& path, const std::string& bytes) {
    auto out = platform::CreateOutput(path);
    ASSERT_TRUE(out);
    out->Write(bytes.data(), bytes.size());
    ASSERT_TRUE(out->Close());
}

// A name that cannot be opened gives an empty list, the same result as an empty file.
std::vector<std::string> ReadAllLines(const std::string& name) {
    std::vector<std::string> lines;
    auto in = platform::OpenInput(name);
    if (!in) return lines;
    while (!in->Eof()) lines.push_back(in->ReadLine());
    return lines;
}

TEST(Stream, LinesAcrossLineEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},           // last line without its line end
        {"\r\nx\r\n\r\n", {"", "x", ""}},  // empty lines are lines
        {"a\rb\n", {"a\rb"}},             // a CR inside a line stays
        {"", {}},
        {"x\r", {"x"}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        WriteRaw(folder / "lines.txt", c.bytes);
        EXPECT_EQ(ReadAllLines(folder / "lines.txt"), c.lines) << "bytes: " << c.bytes;
    }
}

TEST(Stream, IntegersAreLittleEndianAndEndCleanly) {
    TempFolder folder;
    {
        auto out = platform::CreateOutput(folder / "ints.bin");
        ASSERT_TRUE(out);
        for (int value : {0, 1, -1, 256, 0x12345678, -2147483647 - 1}) out->WriteInt(value);
        out->WriteByte(0x7F);  // a stray byte: a cut-short integer
    }
    auto in = platform::OpenInput(folder / "ints.bin");
    ASSERT_TRUE(in);
    const auto bytes = in->Bytes();
    // Four bytes an integer put the fifth value at offset 4 * 4 = 16, which is 0x10.
    EXPECT_EQ(bytes[0x10], 0x78);  // 0x12345678 starts with its low byte
    std::vector<int> read;
    while (!in->Eof()) read.push_back(in->ReadInt());
    // The stray byte comes back as a seventh integer, its absent high bytes counted as 0.
    EXPECT_EQ(read, (std::vector<int>{0, 1, -1, 256, 0x12345678, -2147483647 - 1, 0x7F}));
    EXPECT_EQ(in->ReadInt(), 0);  // reading past the end gives 0, not garbage
}

TEST(Stream, PlainTextIsOneBytePerCharacterAndUtf8MarkerKeepsBytes) {
    TempFolder folder;
    WriteRaw(folder / "text.txt", "K\xF6ln\n");              // Latin-1 o-umlaut
    WriteRaw(folder / "utf8.txt", "K\xC3\xB6ln\n");          // the same word in UTF-8
    // The single byte F6 comes back as the pair C3 B6: text in memory is UTF-8 whatever the file
    // holds.
    EXPECT_EQ(ReadAllLines(folder / "text.txt"), std::vector<std::string>{"K\xC3\xB6ln"});
    EXPECT_EQ(ReadAllLines("UTF8::" + (folder / "utf8.txt")), std::vector<std::string>{"K\xC3\xB6ln"});

    {
        auto out = platform::CreateOutput(folder / "written.txt");
        out->WriteLine("K\xC3\xB6ln");
    }
    auto in = platform::OpenInput(folder / "written.txt");
    // Writing turns the pair back into one byte and ends the line with CR LF. Asking for 100 bytes
    // gives just the six there are.
    EXPECT_EQ(in->ReadBytes(100), "K\xF6ln\r\n");
}

TEST(Stream, EmbeddedFilesOpenOnlyWhenRegistered) {
    static const char kCredits[] = "\r\nKorvanta\r\n";
    // sizeof counts the terminating zero of the literal, so one is taken off.
    platform::RegisterEmbeddedFile("Inc/Test.txt", kCredits, sizeof(kCredits) - 1);
    EXPECT_EQ(ReadAllLines("incbin::Inc/Test.txt"), (std::vector<std::string>{"", "Korvanta"}));
    EXPECT_EQ(ReadAllLines("incbin::Inc\\Test.txt"), (std::vector<std::string>{"", "Korvanta"}));
    // The two prefixes combine, with UTF8:: in front.
    EXPECT_EQ(ReadAllLines("UTF8::incbin::Inc/Test.txt"), (std::vector<std::string>{"", "Korvanta"}));
    EXPECT_FALSE(platform::OpenInput("incbin::Inc/Missing.txt"));
    EXPECT_FALSE(platform::CreateOutput("incbin::Inc/Test.txt"));  // read only
}

}  // namespace
