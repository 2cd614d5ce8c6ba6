/*
 * Runs the help panel as its own modal loop and keeps its text as lines cut into pages of equal
 * length. ShowHelp has LoadHelp read the current screen's file; each line goes through AddToPage,
 * which wraps it, and AppendLine, which pads for headings and page breaks. The result lives in the
 * single HelpState, which the page buttons and DrawHelp share. The loop ends on Escape or when
 * TakeHelpEvents sets MessageBoxOpen to 0.
 */
#include "frontend/help_page.hpp"

#include <algorithm>
#include <fstream>

#include "core/app_state.hpp"
#include "core/event_queue.hpp"
#include "core/gadget_handles.hpp"
#include "core/menu_loop.hpp"
#include "core/message_box.hpp"
#include "core/resource_loaders.hpp"
#include "frontend/web_page.hpp"
#include "platform/files.hpp"
#include "platform/input.hpp"
#include "platform/key_codes.hpp"
#include "support/log.hpp"
#include "toolkit/event.hpp"
#include "toolkit/gui.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/label.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/string_helpers.hpp"

namespace frontend {

namespace {

constexpr int kWrapWidth = 740;
constexpr const char* kDefaultOnlineHelp = "https://korvanta.example/help/";

bool Holds(const std::string& line, std::string_view marker) {
    return line.find(marker) != std::string::npos;
}

std::string CurrentScreenName() {
    const toolkit::zim_TScreen* screen = toolkit::zim_GUI::CurrentScreen();
    return screen ? screen->GetName() : std::string();
}

// Lines of the panel's height, at least one: a panel too short for a line
// still shows one a page rather than none.
int LinesPerPage(const toolkit::FontRef& font) {
    const toolkit::zim_TPanel* panel = core::Gadgets().pan_helpfore;
    // The 2 matches the gap DrawLine leaves under a line of text. A panel 480 high with lines of
    // 20 holds (480 - 80) / 20 = 20.
    const int line = toolkit::TextHeightIn(font, "I") + 2;
    const int lines = panel && line > 0 ? int(panel->gH - 80) / line : 1;
    return std::max(lines, 1);
}

void LoadPlayPictures(HelpState& help) {
    help.PlayPicture = core::LoadImageFile("Skin/Graphics/Buttons/Play.png");
    help.PlayQualifyPicture = core::LoadImageFile("Skin/Graphics/Buttons/Play_Qualify.png");
    help.PlayRacePicture = core::LoadImageFile("Skin/Graphics/Buttons/Play_Race.png");
}

// A heading never ends a page and a page break ends its own.
void AppendLine(std::vector<std::string>& lines, int per_page, const std::string& line) {
    const int count = int(lines.size());
    if (count > 0) {
        // With 10 lines a page and 9 stored, the heading would be the page's last line; a filler
        // takes that place and the heading opens the next page.
        if ((Holds(line, "c/") || Holds(line, "u/")) && count % per_page == per_page - 1)
            lines.push_back(" ");
        // With 10 a page and 12 stored, fillers run until 19 are stored, so the break itself
        // becomes the twentieth and the next line starts a page.
        if (Holds(line, "pagebreak/")) {
            while (int(lines.size()) % per_page < per_page - 1) lines.push_back("blank/");
        }
    }
    lines.push_back(line);
}

void PlacePanels() {
    const core::AppState& app = core::App();
    core::GadgetHandles& g = core::Gadgets();
    if (g.pan_messageboxback) {
        g.pan_messageboxback->SetAlpha(0.75f);
        // Reaches ten units beyond each screen edge: at 1024 wide the panel is 1044, from -10 to
        // 1034.
        g.pan_messageboxback->SetDimensions(float(app.screenw + 20), float(app.screenh + 20));
        g.pan_messageboxback->SetTopLeft(-10, -10);
    }
    if (g.pan_helpfore) {
        g.pan_helpfore->SetAlpha(0.75f);
        g.pan_helpfore->SetTopLeft(float(int(app.screenw / 2 - g.pan_helpfore->gW / 2)),
                                   float(int(app.screenh / 2 - g.pan_helpfore->gH / 2)));
    }
}

void TakeHelpEvents() {
    const core::GadgetHandles& g = core::Gadgets();
    // Empties the queue each frame; events other than gadget selections are thrown away.
    while (toolkit::zim_CountEvents() > 0) {
        const int id = toolkit::zim_PollEvent();
        if (id != toolkit::EVENT_GADGET_SELECT) continue;
        const toolkit::zim_TGadget* source = toolkit::zim_EventSource();
        // Needed before the comparisons: a handle that was not set is null and would equal a null
        // source.
        if (!source) continue;
        if (source == g.pan_helpfore_btn_ok) {
            core::App().MessageBoxOpen = 0;
            support::LogMessage("Done");
        } else if (source == g.pan_helpfore_btn_prev) {
            THelpPage::PagePrevious();
        } else if (source == g.pan_helpfore_btn_next) {
            THelpPage::PageNext();
        } else if (source == g.pan_helpfore_btn_onlinehelp) {
            OpenWebPage(OnlineHelpAddress());
        }
    }
}

}  // namespace

HelpState& Help() {
    static HelpState state;
    return state;
}

std::vector<std::string> SplitString(std::string_view text, char separator) {
    return toolkit::StringToArray(text, std::string_view(&separator, 1));
}

std::string OnlineHelpAddress() {
    const std::string& configured = core::App().onlinehelp;
    return configured.empty() ? kDefaultOnlineHelp : configured;
}

int THelpPage::LoadHelp() {
    HelpState& help = Help();
    // Cleared before the file is opened, so a screen without help doesn't show the last one's
    // text.
    help.HelpLines.emplace();
    const std::string screen = CurrentScreenName();
    std::ifstream file(
        platform::ResolvePath("Languages/" + core::App().language + "/Help/" + screen + ".txt"));
    if (!file) {
        support::LogMessage("Could not open file: " + screen + ".txt");
        return 0;
    }
    // Must be set before the first AddToPage, because AppendLine works out page ends from it.
    help.HelpLinesPerPage = LinesPerPage(toolkit::zim_GetFont("Medium"));
    for (std::string line; std::getline(file, line);) {
        // On some platforms getline leaves the carriage return of a file with Windows line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        AddToPage(line);
    }
    // Counted from 0: 45 lines at 20 a page give 2, the third page.
    help.HelpLastPage = int(help.HelpLines->size()) / help.HelpLinesPerPage;
    help.HelpCurrentPage = 0;
    LoadPlayPictures(help);
    UpdateHelpButtons();
    return 1;
}

int THelpPage::AddToPage(const std::string& text) {
    HelpState& help = Help();
    if (!help.HelpLines) help.HelpLines.emplace();
    const toolkit::FontRef font = toolkit::zim_GetFont("Medium");
    // The width argument only switches wrapping on; the lines are measured
    // against the panel's text width.
    for (const std::string& line : toolkit::WrapWords(text, font, 1.0f, kWrapWidth)) {
        AppendLine(*help.HelpLines, help.HelpLinesPerPage, line);
    }
    return 0;
}

int THelpPage::PagePrevious() {
    HelpState& help = Help();
    if (help.HelpCurrentPage > 0) --help.HelpCurrentPage;
    return UpdateHelpButtons();
}

int THelpPage::PageNext() {
    HelpState& help = Help();
    const int lines = help.HelpLines ? int(help.HelpLines->size()) : 0;
    if (lines < help.HelpLinesPerPage) {
        support::LogMessage("No more pages");
        return 0;
    }
    if (help.HelpCurrentPage < help.HelpLastPage) ++help.HelpCurrentPage;
    return UpdateHelpButtons();
}

// The alpha is a sign only; the limits in PagePrevious and PageNext are what hold the page in
// range.
int THelpPage::UpdateHelpButtons() {
    const HelpState& help = Help();
    core::GadgetHandles& g = core::Gadgets();
    if (g.pan_helpfore_btn_prev) g.pan_helpfore_btn_prev->SetAlpha(help.HelpCurrentPage == 0 ? 0.5f : 1.0f);
    if (g.pan_helpfore_btn_next) {
        g.pan_helpfore_btn_next->SetAlpha(help.HelpCurrentPage == help.HelpLastPage ? 0.5f : 1.0f);
    }
    return 0;
}

int ShowHelp() {
    // An Escape pressed earlier would otherwise close the panel on its first frame.
    platform::FlushKeys();
    core::App().MessageBoxOpen = 1;
    PlacePanels();
    // The panel opens after this message too, with no lines in it.
    if (THelpPage::LoadHelp() == 0) core::ShowMessageBox("CMESSAGE_NOHELP", 0);
    toolkit::zim_OpenPopUp("pan_messageboxback");
    toolkit::zim_OpenPopUp("pan_helpfore");
    bool escape = false;
    while (!escape && core::App().MessageBoxOpen != 0) {
        core::RenderFrame();
        escape = platform::KeyHit(platform::KEY_ESCAPE) > 0;
        TakeHelpEvents();
    }
    toolkit::zim_ClosePopUp("pan_helpfore");
    toolkit::zim_ClosePopUp("pan_messageboxback");
    // Leftover clicks on the panel must not reach the screen below.
    core::DiscardEvents();
    core::App().MessageBoxOpen = 0;
    support::LogMessage("Returning");
    return 0;
}

}  // namespace frontend
