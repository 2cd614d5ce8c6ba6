/*
 * Runs the image, sound, font and strip loaders through one table and compares both the outcome
 * and the exact log lines. The fixture catches the log in memory and prepares two bad inputs in a
 * temporary folder. Files come from the game's data folder, from that temporary folder or from the
 * embedded file registry, since the loaders log differently for each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/temp_folder.hpp"
#include "core/resource_loaders.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/stream.hpp"
#include "support/log.hpp"

namespace {

const std::string kData = std::string(KORVANTA_SOURCE_DIR) + "/data/";

class ResourceLoaders : public testing::Test {
  protected:
    void SetUp() override {
        support::SetLogFilePath(folder_ / "test.log");
        support::SetLogging(1, [this](const std::string& line) { logged_.push_back(line); });
        // This file exists but cannot be decoded, so a loader gets past the check for the file and
        // fails later.
        platform::CreateOutput(folder_ / "broken.png")->WriteString("not a picture");
        // A folder with a picture's name must be treated like a missing file.
        platform::CreateFolder(folder_ / "folder.png");
        // Cleared last, so that nothing logged during the set-up counts.
        logged_.clear();
    }
    // The log callback captures the fixture, so it is dropped while logged_ still exists.
    void TearDown() override { support::SetLogging(0); }

    TempFolder folder_;
    std::vector<std::string> logged_;
};

TEST_F(ResourceLoaders, LogEachOutcomeAndHandBackNothingOnFailure) {
    using Loader = std::function<bool(const std::string&)>;
    // Each wrapper turns a loader's own result type into a plain yes or no, so that all of them
    // fit one table.
    const Loader image = [](const std::string& path) { return core::LoadImageFile(path) != nullptr; };
    const Loader sound = [](const std::string& path) { return core::LoadSoundFile(path, 0) != nullptr; };
    const Loader font = [](const std::string& path) { return core::LoadFontFile(path, 11, 4) != nullptr; };
    const Loader strip = [](const std::string& path) {
        return core::LoadAnimImageFile(path, 5, 5, 0, 2) != nullptr;
    };
    struct Case {
        const char* what;
        Loader load;
        std::string path;
        bool loads;
        std::vector<std::string> log;
    };
    const std::string panel = kData + "Skin/Graphics/panel.png";
    const std::string click = kData + "Skin/Sounds/Click.ogg";
    const std::string missing = folder_ / "missing.png";
    const std::string broken = folder_ / "broken.png";
    // A missing file gives the warning alone, and a broken one gives the loading line followed by
    // the error. Embedded paths log neither the loading line nor the warning, so a missing
    // embedded image goes straight to the error.
    const std::vector<Case> cases = {
        {"image", image, panel, true, {"Loading image: " + panel, "Image loaded"}},
        {"missing image", image, missing, false, {"WARNING! >>>>>>>>>>>> Cannot see image: " + missing}},
        {"folder",
         image,
         folder_ / "folder.png",
         false,
         {"WARNING! >>>>>>>>>>>> Cannot see image: " + (folder_ / "folder.png")}},
        {"broken image",
         image,
         broken,
         false,
         {"Loading image: " + broken, "ERROR! >>>>>>>>>>>>>> Image could not be loaded: " + broken}},
        {"embedded image", image, "incbin::Inc/Panel.png", true, {"Image loaded"}},
        {"missing embedded",
         image,
         "incbin::Inc/None.png",
         false,
         {"ERROR! >>>>>>>>>>>>>> Image could not be loaded: incbin::Inc/None.png"}},
        {"sound", sound, click, true, {"Loading sound: " + click, "Sound loaded"}},
        {"broken sound",
         sound,
         broken,
         false,
         {"Loading sound: " + broken, "ERROR! >>>>>>>>>>>>>> Sound could not be loaded: " + broken}},
        {"font", font, "incbin::Inc/Font.ttf", true, {"Font loaded"}},
        {"missing font", font, missing, false, {"WARNING! >>>>>>>>>>>> Cannot see font: " + missing}},
        {"strip", strip, panel, true, {"Loading anim image: " + panel, "Anim Image loaded"}},
    };
    auto panel_bytes = platform::OpenInput(panel);
    auto font_bytes = platform::OpenInput(kData + "Inc/erasdemi.ttf");
    // Stops here if either file did not open, as both streams are dereferenced next.
    ASSERT_TRUE(panel_bytes && font_bytes);
    // Registered without the "incbin::" prefix that the table's paths carry.
    platform::RegisterEmbeddedFile("Inc/Panel.png", panel_bytes->Bytes().data(), panel_bytes->Bytes().size());
    platform::RegisterEmbeddedFile("Inc/Font.ttf", font_bytes->Bytes().data(), font_bytes->Bytes().size());

    for (const Case& c : cases) {
        logged_.clear();
        EXPECT_EQ(c.load(c.path), c.loads) << c.what;
        std::vector<std::string> expected;
        // The table leaves out the line ending that the log adds to each line.
        for (const std::string& line : c.log) expected.push_back(line + "\r\n");
        // Comparing the whole list also catches extra lines and a wrong order.
        EXPECT_EQ(logged_, expected) << c.what;
    }
}

}  // namespace
