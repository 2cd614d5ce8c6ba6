// Loading interface descriptions: a small skin written by the test, and the
// game's own skin checked against what the program looks up in it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "list_gadget_fixture.hpp"
#include "platform/files.hpp"
#include "support/locale_text.hpp"
#include "support/log.hpp"
#include "toolkit/button.hpp"
#include "toolkit/canvas.hpp"
#include "toolkit/check_box.hpp"
#include "toolkit/gadget_types.hpp"
#include "toolkit/group.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/image_gadget.hpp"
#include "toolkit/label.hpp"
#include "toolkit/progress_bar.hpp"
#include "toolkit/slider.hpp"
#include "toolkit/table.hpp"
#include "toolkit/text_field.hpp"
#include "toolkit/xml_loader.hpp"
#include "toolkit/xml_reader.hpp"

using namespace toolkit;

namespace {

// Loads interface descriptions from a folder of XML files and checks the fonts, gadgets, screens
// and events that result. Most tests write a small skin with Write, load it through LoadTestSkin
// and look gadgets up by path; the last loads the game's own skin and compares it with the list
// ContractLookUps gets from a Python script. The gadget types are registered once, before any test
// loads a skin. Loading depends on the current folder, which the whole process shares, so SetUp
// records it and TearDown puts it back.
class XmlLoaderTest : public ListGadgetTest {
  protected:
    static void SetUpTestSuite() {
        ListGadgetTest::SetUpTestSuite();
        zim_RegisterGadgetTypes();
    }

    void SetUp() override {
        ListGadgetTest::SetUp();
        working_folder_ = platform::CurrentFolder();
    }
    void TearDown() override {
        platform::ChangeFolder(working_folder_);
        ListGadgetTest::TearDown();
    }

    // Missing parent folders are made first. The stream is a temporary, so the file is flushed and
    // closed by the end of the statement, before any loader reads it.
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = skin_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Loads the test skin by a relative name, as the game names its own.
    void LoadTestSkin() {
        // For a skin folder /a/b this makes /a current and then loads plain "b".
        platform::ChangeFolder(std::filesystem::path(skin_.path()).parent_path().string());
        zim_LoadSkin(std::filesystem::path(skin_.path()).filename().string());
        zim_LoadGUI();
    }

    std::string working_folder_;
};

TEST_F(XmlLoaderTest, IntegersReadDecimalHexadecimalAndBinary) {
    // The sign comes before the base prefix, so "-$10" is -16. Reading stops at the first
    // character that is not a digit of the base: "%12" keeps only the binary 1. With no digits the
    // result is 0, and a number too large is held to the largest int.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"42", 42}, {"  -7px", -7}, {"$ff", 255}, {"-$10", -16}, {"%1010", 10},
                 {"%12", 1}, {"", 0},        {"abc", 0},   {"$", 0},      {"99999999999", 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(ReadPlatformInt(c.text), c.value) << c.text;
}

TEST_F(XmlLoaderTest, LoadsNestedPanelsTextsLinksAndEveryKind) {
    // Set before loading, because a text attribute is looked up as a key: "Greeting" must come out
    // as "Welcome aboard", while a key without a text shows with "@" in front.
    support::SetLocaleText("Greeting", "Welcome aboard", "", 0);
    std::filesystem::create_directories(skin_ / "Pictures");
    // This picture is named from the skin's root folder, while local.png below is named from the
    // folder of the description that uses it. Both ways of finding a picture must work.
    png_fixture::SaveFilled(skin_ / "Pictures/logo.png", 20, 10, 0xffff0000);
    Write(
        "Fonts/Fonts.xml",
        R"(<fonts><font name="Big" url="test_mono.ttf" size="20"/><font name="" url="x" size="1"/></fonts>)");
    // Besides ordinary gadgets this holds the awkward cases: a link to a screen that does not
    // exist, numbers in hexadecimal and binary, a label without a name, and a button inside an
    // element of unknown kind.
    Write("Panels/Menus/pan_outer.xml", R"(<?xml version="1.0"?>
<panel name="pan_outer" x="10" y="20" w="400" h="300" border="false">
  <!-- a comment between gadgets -->
  <panel name="pan_inner" x="5" y="5" w="200" h="100">
    <button name="btn_go" text="Greeting" x="1" y="2" w="80" h="20" link="screen_second" font="Big"/>
    <button name="btn_nowhere" x="1" y="30" w="80" h="20" link="screen_missing"/>
  </panel>
  <label text="Missing key" x="0" y="120" w="100" h="20"/>
  <scrollbar name="scr_hex" x="300" y="0" length="$64" align="0" max="%1010" range="4"/>
  <progressbar name="prg_none" x="0" y="150" w="100" h="15" fillcolour="00FF00"/>
  <combobox name="cmb_pick" x="0" y="170" w="100" h="20" mh="120" ih="16" iconwidth="12">
    <comboitem text="Greeting" data="$20"/>
    <comboitem text="Plain" data="-3"/>
  </combobox>
  <table name="tbl_list" heading="First" x="0" y="200" w="50" h="90" ih="16" colour="FF0000" headcolour="112233" header="false">
    <tablecolumn w="60" heading="Second" centre="1" selectcolour="445566" textcolour="00FF00"/>
  </table>
  <group name="grp_row" x="210" y="100" w="150" h="40" xalign="0" yalign="1" xgap="10">
    <checkbox name="chk_a" text="A" x="0" y="0" checked="true"/>
  </group>
  <image name="img_logo" url="Pictures/logo.png" x="0" y="0" w="20" h="10" fit="false"/>
  <imagebutton name="btn_local" url="local.png" x="50" y="0" w="0" h="0"/>
  <textfield name="txt_find" x="0" y="0" w="100" h="20" search="true" hide="true"/>
  <slider name="sld_level" x="0" y="0" length="114" align="1" start="0" end="10" inc="1"/>
  <canvas name="can_draw" x="0" y="0" w="10" h="10" background="false" events="true"/>
  <date name="dat_birth" x="0" y="0" w="100" h="20" start="1950" end="1990"/>
  <searchbox name="sch_driver" x="0" y="0" w="100" h="20" null="-1"/>
  <unknown name="xyz"><button name="btn_orphan" x="0" y="0" w="10" h="10"/></unknown>
</panel>)");
    png_fixture::SaveFilled(skin_ / "Panels/Menus/local.png", 24, 12, 0xff00ff00);
    Write("Panels/pan_second.xml", R"(<panel name="pan_second" x="0" y="0" w="100" h="100"/>)");
    // The capital extension is deliberate: a file ending in .XML is not loaded.
    Write("Panels/pan_shouting.XML", R"(<panel name="pan_shouting" x="0" y="0" w="100" h="100"/>)");
    // PAN_OUTER must find pan_outer despite the capitals, and pan_nothing names no panel and is
    // dropped, so the screen ends up with two panels.
    Write("Screens/screen_main.xml", R"(<screen name="screen_main" family="menus">
  <panel name="PAN_OUTER"/><panel name="pan_nothing"/><panel name="pan_inner"/></screen>)");
    Write("Screens/sub/screen_second.xml",
          R"(<screen name="screen_second"><panel name="pan_second"/></screen>)");
    // The root element is a panel, so this file in the Screens folder must not produce a screen.
    Write("Screens/broken.xml", R"(<panel name="not_a_screen"/>)");

    // Empties the queue, so the events checked at the end come from loading alone.
    DrainEvents();
    LoadTestSkin();
    // The walk through the skin's folders must leave the current folder as it found it.
    EXPECT_EQ(platform::CurrentFolder(), std::filesystem::path(skin_.path()).parent_path().string());

    ASSERT_NE(zim_GetGadget("pan_outer/pan_inner"), nullptr);
    // A nested panel can be looked up by its own name as well as through its parent.
    EXPECT_EQ(zim_GetGadget("pan_inner/btn_go"), zim_GetGadget("pan_outer/pan_inner/btn_go"));
    EXPECT_EQ(zim_GetPanel("pan_outer")->gBorder, 0);
    EXPECT_EQ(zim_GetPanel("pan_shouting"), nullptr);
    // A gadget inside an unknown element must not be attached to the panel around that element.
    EXPECT_EQ(zim_GetGadget("pan_outer/btn_orphan"), nullptr);

    auto* go = dynamic_cast<zim_TButton*>(zim_GetGadget("pan_inner/btn_go"));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->gLabel->GetText(), "Welcome aboard");
    EXPECT_EQ(go->gLink, zim_GUI::GetScreen("screen_second"));
    EXPECT_EQ(go->gLabel->gFont, zim_GetFont("big"));
    // Without this check the one above would also pass if "big" had merely fallen back to the
    // default font.
    EXPECT_NE(go->gLabel->gFont, zim_GetFont("default"));
    EXPECT_EQ(dynamic_cast<zim_TButton*>(zim_GetGadget("pan_inner/btn_nowhere"))->gLink, nullptr);

    auto* outer = zim_GetPanel("pan_outer");
    // The label has no name to look up, so it is taken by position: pan_inner is child 0 and the
    // label follows it.
    auto* label = dynamic_cast<zim_TLabel*>(outer->gChildren[1]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "@Missing key");

    auto* bar = dynamic_cast<zim_TScrollBar*>(zim_GetGadget("pan_outer/scr_hex"));
    ASSERT_NE(bar, nullptr);
    // "$64" is 6 * 16 + 4 = 100, and with align 0 the length becomes the bar's height.
    EXPECT_FLOAT_EQ(bar->gH, 100.0f);
    EXPECT_EQ(bar->GetMax(), 10);

    auto* combo = dynamic_cast<zim_TComboBox*>(zim_GetGadget("pan_outer/cmb_pick"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->CountItems(), 2);
    EXPECT_EQ(combo->GetText(0), "Welcome aboard");
    EXPECT_EQ(combo->GetData(0), 32);
    EXPECT_EQ(combo->GetData(1), -3);
    EXPECT_EQ(combo->gIconWidth, 12);
    EXPECT_EQ(combo->gMenu->gMaxH, 120);

    auto* table = dynamic_cast<zim_TTable*>(zim_GetGadget("pan_outer/tbl_list"));
    ASSERT_NE(table, nullptr);
    // The table's own heading and width describe column 0, and the tablecolumn element adds the
    // second.
    ASSERT_EQ(table->CountColumns(), 2);
    EXPECT_EQ(table->gHeader, 0);
    // headcolour belongs to the table as a whole, whereas colour, selectcolour and textcolour are
    // kept per column and read through pointers.
    EXPECT_EQ(table->gColour[2], (Colour{0x11, 0x22, 0x33}));
    EXPECT_EQ(table->gColour[0], (Colour{255, 255, 255})) << "colour goes to column 0, not the table";
    EXPECT_EQ(*table->gColumns[0].gColour[0], (Colour{255, 0, 0}));
    EXPECT_EQ(*table->gColumns[1].gColour[1], (Colour{0x44, 0x55, 0x66}));
    EXPECT_EQ(*table->gColumns[1].gTextColour[0], (Colour{0, 255, 0}));
    EXPECT_EQ(table->gColumns[1].gCentre, 1);

    auto* group = dynamic_cast<zim_TGroup*>(zim_GetGadget("pan_outer/grp_row"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->gXGap, 10);
    // ygap is not given in the description, so this is the default.
    EXPECT_EQ(group->gYGap, 5);
    EXPECT_EQ(dynamic_cast<zim_TCheckBox*>(zim_GetGadget("pan_outer/grp_row/chk_a"))->GetState(), 1);

    auto* image = dynamic_cast<zim_TImage*>(zim_GetGadget("pan_outer/img_logo"));
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->gImage, nullptr) << "found from the skin folder while the walk stood elsewhere";
    auto* local = dynamic_cast<zim_TButton*>(zim_GetGadget("pan_outer/btn_local"));
    ASSERT_NE(local, nullptr);
    EXPECT_NE(local->gButtonImage, nullptr) << "found beside its description";

    EXPECT_EQ(zim_GetGadget("pan_outer/txt_find")->gHidden, 1);
    EXPECT_EQ(dynamic_cast<zim_TTextField*>(zim_GetGadget("pan_outer/txt_find"))->gSearch, 1);
    EXPECT_NE(dynamic_cast<zim_TSlider*>(zim_GetGadget("pan_outer/sld_level")), nullptr);
    EXPECT_EQ(dynamic_cast<zim_TCanvas*>(zim_GetGadget("pan_outer/can_draw"))->gEvents, 1);
    // The year range is kept by the panel the date gadget opens, not by the gadget itself.
    EXPECT_EQ(dynamic_cast<zim_TDate*>(zim_GetGadget("pan_outer/dat_birth"))->gDatePanel->gEnd, 1990);
    EXPECT_EQ(dynamic_cast<zim_TSearchBox*>(zim_GetGadget("pan_outer/sch_driver"))->gData, -1);

    zim_TScreen* screen = zim_GUI::GetScreen("screen_main");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetFamily(), "menus");
    ASSERT_EQ(screen->gPanels.size(), 2u);
    EXPECT_EQ(screen->gPanels[0], outer);
    EXPECT_EQ(screen->gPanels[1], zim_GetPanel("pan_inner"));
    EXPECT_EQ(zim_GUI::GetScreen("not_a_screen"), nullptr);

    const auto events = DrainEvents();
    // Loading raises events of its own: the progress bar reports an action with value 0, and
    // hide="true" sends EVENT_HIDE.
    const std::optional<SeenEvent> progress = Find(events, EVENT_GADGET_ACTION, "prg_none");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->data, 0);
    EXPECT_TRUE(Find(events, EVENT_HIDE, "txt_find"));
}

TEST_F(XmlLoaderTest, MalformedAndMissingDescriptionsLoadWhatTheyCan) {
    // The text ends inside the button's tag, with neither element closed. The panel, whose opening
    // tag is complete, must still be made.
    Write("Panels/pan_cut.xml", R"(<panel name="pan_cut" x="0" y="0" w="10" h="10"><button name="btn_kept")");
    Write("Panels/pan_empty.xml", "");
    // A screen with an empty name is not registered.
    Write("Screens/screen_blank.xml", R"(<screen name=""><panel name="pan_cut"/></screen>)");
    const TempFolder logs;
    support::SetLogFilePath(logs / "korvanta.log");
    LoadTestSkin();
    EXPECT_NE(zim_GetPanel("pan_cut"), nullptr);
    EXPECT_EQ(zim_GUI::GetScreen(""), nullptr);
    // The fault is logged with the file and the line, logging on or not.
    std::ifstream log(logs / "korvanta.log");
    const std::string text(std::istreambuf_iterator<char>(log), {});
    support::SetLogFilePath("");
    const std::string file = std::filesystem::canonical(skin_.path()).string() + "/Panels/pan_cut.xml";
    EXPECT_NE(text.find("Error: " + file + " line 1: "), std::string::npos) << text;
}

TEST_F(XmlLoaderTest, ALinkBackIntoTheSkinIsWalkedOnce) {
    Write("Panels/Menus/pan_once.xml", R"(<panel name="pan_once" x="0" y="0" w="10" h="10"/>)");
    // Panels/Loop leads back to Panels itself, and Menus/Up leads from Menus up to Panels again.
    // Without a check for folders already visited, the walk would meet pan_once repeatedly.
    std::filesystem::create_directory_symlink(".", skin_ / "Panels/Loop");
    std::filesystem::create_directory_symlink("..", skin_ / "Panels/Menus/Up");
    LoadTestSkin();
    int found = 0;
    // Counted over all panels, because a look-up by name returns one panel and would not reveal a
    // duplicate.
    for (const zim_TPanel* panel : zim_GUI::Panels()) found += panel->gName == "pan_once" ? 1 : 0;
    EXPECT_EQ(found, 1);
}

TEST_F(XmlLoaderTest, NumbersBeyondAnyScreenAreHeldToTheLimit) {
    // Covers values at the edge of int, beyond int and, in the button's y, beyond 64 bits, with
    // both signs and in hexadecimal.
    Write("Panels/pan_far.xml",
          R"(<panel name="pan_far" x="2147483647" y="-99999999999" w="1e30" h="$7fffffff">
<button name="btn_far" x="20" y="142222222222222222222220" w="180" h="30" alpha="99999"/></panel>)");
    LoadTestSkin();
    zim_TPanel* panel = zim_GetPanel("pan_far");
    ASSERT_NE(panel, nullptr);
    constexpr float kLimit = float(zim_XmlReader::kNumberLimit);
    EXPECT_EQ(panel->gX, kLimit);
    EXPECT_EQ(panel->gY, -kLimit);
    EXPECT_EQ(panel->gW, 1.0f);  // "1e30" reads as the integer 1
    EXPECT_EQ(panel->gH, kLimit);
    zim_TGadget* button = zim_GetGadget("pan_far/btn_far");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gY, kLimit);
    EXPECT_EQ(button->gAlpha, kLimit);
    // Drawn and updated, every sum stays inside int.
    zim_OpenPopUp("pan_far");
    zim_RefreshGUI();
    zim_ClosePopUp("pan_far");
}

// The program's look-ups, as the skin's own contract lists them: one line
// per gadget, "path kind".
std::vector<std::pair<std::string, std::string>> ContractLookUps() {
    // The script prints two words per line, such as "pan_x panel", "pan_x/btn_y button",
    // "pan_x/tbl_z columns4" or "screen_x screen". It stands in double quotes for the shell, so
    // the Python text inside uses single quotes, and the line breaks are needed because a for
    // statement cannot follow another on the same line.
    const std::string command =
        "/usr/bin/python3 -c \"import sys; sys.path.insert(0, '" KORVANTA_SOURCE_DIR
        "/tools/skin'); import skin_contract as c\n"
        "for panel, children in c.LOOKUPS.items():\n"
        "    print(panel, 'panel')\n"
        "    for name, kind in children: print(panel + '/' + name, kind)\n"
        "for path, count in c.TABLE_COLUMNS.items(): print(path, 'columns' + str(count))\n"
        "for screen in c.SCREENS: print(screen, 'screen')\"";
    std::vector<std::pair<std::string, std::string>> lines;
    FILE* pipe = popen(command.c_str(), "r");
    // An empty result is not taken for success: the caller demands more than 100 entries.
    if (pipe == nullptr) return lines;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::istringstream line(buffer);
        std::string path, kind;
        // Splits at white space, so neither a path nor a kind may contain a blank; a line without
        // two words is skipped.
        if (line >> path >> kind) lines.emplace_back(path, kind);
    }
    pclose(pipe);
    return lines;
}

// The casts accept derived classes too, and a null gadget fits no kind. A kind not listed here
// gives false, so a new one in the contract fails the test until it is added.
bool IsKind(zim_TGadget* gadget, const std::string& kind) {
    if (kind == "panel") return dynamic_cast<zim_TPanel*>(gadget) != nullptr;
    if (kind == "button") return dynamic_cast<zim_TButton*>(gadget) != nullptr;
    if (kind == "label") return dynamic_cast<zim_TLabel*>(gadget) != nullptr;
    if (kind == "table") return dynamic_cast<zim_TTable*>(gadget) != nullptr;
    if (kind == "combobox") return dynamic_cast<zim_TComboBox*>(gadget) != nullptr;
    if (kind == "textfield") return dynamic_cast<zim_TTextField*>(gadget) != nullptr;
    if (kind == "checkbox") return dynamic_cast<zim_TCheckBox*>(gadget) != nullptr;
    if (kind == "slider") return dynamic_cast<zim_TSlider*>(gadget) != nullptr;
    if (kind == "progressbar") return dynamic_cast<zim_TProgressBar*>(gadget) != nullptr;
    return false;
}

TEST_F(XmlLoaderTest, TheGameSkinHoldsEveryGadgetTheProgramLooksUp) {
    const auto look_ups = ContractLookUps();
    // Guards against passing with nothing checked, for instance when Python did not run.
    ASSERT_GT(look_ups.size(), 100u);
    platform::ChangeFolder(KORVANTA_SOURCE_DIR "/data");
    zim_LoadSkin("Skin");
    zim_LoadGUI();
    for (const auto& [path, kind] : look_ups) {
        if (kind == "screen") {
            EXPECT_NE(zim_GUI::GetScreen(path), nullptr) << path;
        } else if (kind.rfind("columns", 0) == 0) {
            // The kind carries the expected count after the seven letters of "columns": "columns4"
            // asks for 4.
            auto* table = dynamic_cast<zim_TTable*>(zim_GetGadget(path));
            // Ends the test here, because the next line uses the pointer; the other checks carry
            // on, so one run reports each of their failures.
            ASSERT_NE(table, nullptr) << path;
            EXPECT_EQ(table->CountColumns(), std::stoi(kind.substr(7))) << path;
        } else {
            zim_TGadget* gadget = zim_GetGadget(path);
            EXPECT_NE(gadget, nullptr) << path;
            if (gadget != nullptr) {
                EXPECT_TRUE(IsKind(gadget, kind)) << path << " is not a " << kind;
            }
        }
    }
}

}  // namespace
