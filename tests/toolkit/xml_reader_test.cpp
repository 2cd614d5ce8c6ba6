// The description reader over real files, down to the smallest.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "../common/temp_folder.hpp"
#include "toolkit/xml_reader.hpp"

using namespace toolkit;

namespace {

// Writes over the stack below the caller, where a finished call's locals
// were, so a reader that kept a pointer into them sees other bytes.
[[gnu::noinline]] void ClobberStack() {
    volatile char scratch[4096];
    for (volatile char& byte : scratch) byte = 'x';
}

TEST(XmlReaderTest, ReadsFilesShorterThanAStringsInlineBuffer) {
    TempFolder folder;
    const std::string path = (std::filesystem::path(folder.path()) / "tiny.xml").string();
    for (const char* text : {"<a b='c'/>", "<panel/>", "<p name='q'></p>"}) {
        std::ofstream(path, std::ios::trunc) << text;
        const std::unique_ptr<zim_XmlReader> reader = zim_XmlReader::Open(path);
        ASSERT_NE(reader, nullptr);
        ClobberStack();
        ASSERT_EQ(reader->Read(), 1) << text;
        EXPECT_TRUE(reader->IsElement()) << text;
        EXPECT_EQ(reader->Name(), std::string(text + 1, std::strcspn(text + 1, " />"))) << text;
    }
}

}  // namespace
