/*
 * Walks the Inc folder of the source tree and compares each file with its embedded copy, opened
 * under the incbin::Inc/ prefix once the embedded files are registered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/embedded_files.hpp"
#include "platform/stream.hpp"

namespace {

// Every file of data/Inc travels inside the program byte for byte, so a
// regenerated picture or circuit never ships stale.
TEST(EmbeddedFiles, ProgramCarriesEveryIncFileUnchanged) {
    platform::RegisterEmbeddedFiles();
    const std::filesystem::path inc = std::filesystem::path(KORVANTA_SOURCE_DIR) / "data" / "Inc";
    ASSERT_TRUE(std::filesystem::is_directory(inc)) << inc << " is missing";
    for (const auto& entry : std::filesystem::directory_iterator(inc)) {
        const std::string name = entry.path().filename().string();
        // Hidden files are not expected in the program.
        if (name.front() == '.') continue;
        auto embedded = platform::OpenInput("incbin::Inc/" + name);
        ASSERT_TRUE(embedded) << name;
        auto on_disk = platform::OpenInput(entry.path().string());
        ASSERT_TRUE(on_disk) << name;
        // Given both end iterators, std::equal also fails on different lengths, so a cut-off copy
        // is caught.
        EXPECT_TRUE(std::equal(embedded->Bytes().begin(), embedded->Bytes().end(), on_disk->Bytes().begin(),
                               on_disk->Bytes().end()))
            << name;
    }
    EXPECT_FALSE(platform::OpenInput("incbin::Inc/NotShipped.bin"));
}

}  // namespace
