// Files that once crashed the game, each read by the game's own loader into
// the real interface: tests/data/hostile (the reports' fixtures, one per
// fault site) and tests/fuzz/regressions (what the fuzz targets found). Run
// in both builds; under the sanitizers any overflow or overrun ends the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "common/temp_folder.hpp"
#include "core/game_interface_fixture.hpp"
#include "core/key_value_file.hpp"
#include "core/menu_loop.hpp"
#include "platform/bitmap_font.hpp"
#include "platform/pixmap.hpp"
#include "platform/synthetic_events.hpp"
#include "race/track_file.hpp"
#include "support/locale_text.hpp"
#include "support/log.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/panel.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/xml_loader.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kHostile = KORVANTA_SOURCE_DIR "/tests/data/hostile";
const std::string kRegressions = KORVANTA_SOURCE_DIR "/tests/fuzz/regressions";

class HostileFiles : public GameInterfaceTest {
  protected:
    void SetUp() override {
        GameInterfaceTest::SetUp();
        support::SetLogFilePath(logs_ / "korvanta.log");
    }
    void TearDown() override { support::SetLogFilePath(""); }

    // What the log gained since the last call, without the file's own path.
    std::string NewLogLines(const std::string& path) {
        std::ifstream in(logs_ / "korvanta.log", std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        std::string lines = text.substr(std::min(seen_, text.size()));
        seen_ = text.size();
        for (std::size_t at; (at = lines.find(path + " ")) != std::string::npos;)
            lines.erase(at, path.size() + 1);
        while (!lines.empty() && (lines.back() == '\n' || lines.back() == '\r')) lines.pop_back();
        return lines;
    }

    static std::string Font(const std::string& path) {
        platform::BitmapFont font;
        if (!font.Load(path)) return "refused: " + font.LoadError();
        std::string every;
        for (int code = 1; code < 256; ++code) every += char(code);
        font.TextWidth(every);
        font.DrawText(every, 10, 10);
        return "loaded";
    }

    static std::string Picture(const std::string& path) {
        const platform::PixmapRef picture = platform::LoadPixmap(path);
        if (!picture) return "refused";
        return std::to_string(picture->Width()) + "x" + std::to_string(picture->Height());
    }

    // The panels the file adds, on a screen of their own, drawn and clicked
    // for a few frames.
    std::string Panel(const std::string& path) {
        const std::size_t before = toolkit::zim_GUI::Panels().size();
        toolkit::zim_LoadPanelFile(path);
        std::string outcome;
        toolkit::zim_TScreen* screen = toolkit::zim_CreateScreen("screen_hostile", "");
        for (std::size_t i = before; i < toolkit::zim_GUI::Panels().size(); ++i) {
            toolkit::zim_TPanel* panel = toolkit::zim_GUI::Panels()[i];
            outcome += "panel " + panel->gName + " at " + std::to_string(int(panel->gX)) + "," +
                       std::to_string(int(panel->gY)) + "; ";
            screen->AddPanel(panel);
        }
        toolkit::zim_SetScreen("screen_hostile", 0);
        for (const auto& [x, y] : {std::pair{100, 250}, std::pair{150, 350}, std::pair{799, 599}}) {
            platform::PushMouseButton(x, y, true);
            core::RenderFrame();
            platform::PushMouseButton(x, y, false);
            core::RenderFrame();
        }
        return outcome + "log: " + NewLogLines(path);
    }

    static std::string Values(const std::string& path) {
        for (const char* key : {"screenw", "language", "saveloc"}) core::LoadStringVariable(path, key);
        core::LoadFloatVariable(path, "screenh", 600, 900);
        return "read";
    }

    static std::string Language(const std::string& path) {
        support::LoadLocaleFile(path);
        support::GetLocaleText("btn_ExitGame");
        return "read";
    }

    static std::string Track(const std::string& path) {
        std::string problem;
        return race::ReadTrackFile(path, &problem) ? "read" : "refused: " + problem;
    }

    // The loader a file goes to, by the start of its name or its folder.
    std::string Load(const std::string& kind, const std::string& path) {
        if (kind == "fmf" || kind == "bitmap_font") return Font(path);
        if (kind == "png" || kind == "jpg" || kind == "picture") return Picture(path);
        if (kind == "xml" || kind == "skin_panel") return Panel(path);
        if (kind == "key_value") return Values(path);
        if (kind == "language") return Language(path);
        if (kind == "track_file") return Track(path);
        return "no loader for " + kind;
    }

    TempFolder logs_;
    std::size_t seen_ = 0;
};

TEST_F(HostileFiles, EachLoadsToARefusalOrALogLineNeverACrash) {
    const std::string corrupt = std::string("refused: ") + platform::kBitmapFontCorrupt;
    const std::map<std::string, std::string> outcomes = {
        // Width sums and a negation that overflowed: advances and offsets
        // far beyond any font.
        {"fmf_bitmap_font_157_63.fmf", corrupt},
        {"fmf_bitmap_font_179_15.fmf", corrupt},
        {"fmf_bitmap_font_182_36.fmf", corrupt},
        // 1,000,000 x 1,000,000 pixels claimed in 69 bytes.
        {"png_1e6x1e6_header.png", "refused"},
        // A title panel with a button at y = 1.4e21, followed by a damaged
        // screen: libxml2 meets the fault before the first element, so
        // nothing loads, and the log says where.
        {"xml_button_132_82.xml", "log: Error: line 8: Extra content at the end of the document"},
        // A panel at x = 2147483647.
        {"xml_panel_huge_x.xml", "panel p at 16384,0; log: "},
    };
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(kHostile)) {
        const std::string name = entry.path().filename().string();
        if (name == "README.md") continue;
        files.insert(name);
        const auto expected = outcomes.find(name);
        ASSERT_NE(expected, outcomes.end()) << name << " has no outcome in the table";
        EXPECT_EQ(Load(name.substr(0, name.find('_')), entry.path().string()), expected->second) << name;
    }
    EXPECT_EQ(files.size(), outcomes.size()) << "a file of the table is missing from " << kHostile;
}

TEST_F(HostileFiles, WhatTheFuzzersFoundLoadsWithoutACrash) {
    // One folder per fuzz target, made when a target first finds something.
    if (!fs::is_directory(kRegressions)) return;
    for (const auto& folder : fs::directory_iterator(kRegressions)) {
        if (!folder.is_directory()) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string outcome = Load(folder.path().filename().string(), entry.path().string());
            EXPECT_EQ(outcome.find("no loader"), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
