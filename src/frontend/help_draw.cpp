// Drawing the current help page: markers removed, button pictures at the
// start of their lines, each line in black with a white copy over it.
#include <array>
#include <functional>

#include "core/drawing.hpp"
#include "core/gadget_handles.hpp"
#include "core/resources.hpp"
#include "frontend/help_page.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/text.hpp"
#include "support/locale_text.hpp"
#include "toolkit/gui_functions.hpp"
#include "toolkit/label.hpp"

namespace frontend {

namespace {

// Ties a marker in the help text to its picture. The slash is part of the marker and keeps
// "btn_NavBar_Play/" from matching inside "btn_NavBar_PlayQualify/". A new tag must not end in
// "c/" or "u/", because DrawLine takes those two markers out first and would break it.
struct PictureTag {
    const char* tag;
    // A function, not a stored picture: the table is built once, while the gadgets and help
    // pictures are looked up anew at each draw.
    std::function<platform::ImageRef()> picture;
    float scale;
};

// A button that doesn't exist gives an empty picture, and the line is then drawn as plain text.
platform::ImageRef ButtonPicture(toolkit::zim_TButton* button) {
    return button ? button->gButtonImage : platform::ImageRef();
}

// In the order they are looked for: with several tags in one line the last
// one found wins.
const std::vector<PictureTag>& PictureTags() {
    using core::Gadgets;
    static const std::vector<PictureTag> tags = {
        {"btn_Casino_Home/", [] { return ButtonPicture(Gadgets().btn_CasinoHome); }, 1},
        {"btn_Casino_BlackJack/", [] { return ButtonPicture(Gadgets().btn_BlackJack); }, 1},
        {"btn_Casino_Roulette/", [] { return ButtonPicture(Gadgets().btn_Roulette); }, 1},
        {"btn_Casino_Slots/", [] { return ButtonPicture(Gadgets().btn_Slots); }, 1},
        {"btn_ExitGame/", [] { return ButtonPicture(Gadgets().btn_ExitGame); }, 1},
        {"btn_NewPlayer_Cancel/", [] { return ButtonPicture(Gadgets().btn_NPCancel); }, 1},
        {"btn_NewPlayer_Proceed/", [] { return ButtonPicture(Gadgets().btn_NPProceed); }, 1},
        {"btn_Header_Quit/", [] { return ButtonPicture(Gadgets().btn_HeaderQuit); }, 1},
        {"btn_Header_Help/", [] { return ButtonPicture(Gadgets().btn_HeaderHelp); }, 1},
        {"btn_Header_Options/", [] { return ButtonPicture(Gadgets().btn_HeaderOptions); }, 1},
        {"btn_NavBar_Home/", [] { return ButtonPicture(Gadgets().btn_Home); }, 1},
        {"btn_NavBar_Leaderboards/", [] { return ButtonPicture(Gadgets().btn_Leaderboards); }, 1},
        {"btn_NavBar_Team/", [] { return ButtonPicture(Gadgets().btn_Team); }, 1},
        {"btn_NavBar_Finances/", [] { return ButtonPicture(Gadgets().btn_Finances); }, 1},
        {"btn_NavBar_Casino/", [] { return ButtonPicture(Gadgets().btn_Casino); }, 1},
        {"btn_Relations_PitCrewCasino/", [] { return ButtonPicture(Gadgets().btn_Relations_PitCrewCasino); },
         1},
        {"btn_Relations_FriendsCasino/", [] { return ButtonPicture(Gadgets().btn_Relations_FriendsCasino); },
         1},
        {"btn_NavBar_Practice/", [] { return ButtonPicture(Gadgets().btn_Practice); }, 1},
        {"btn_TeamProfile_Back/", [] { return ButtonPicture(Gadgets().btn_TeamProfile_Back); }, 1},
        {"btn_TeamProfile_Fwd/", [] { return ButtonPicture(Gadgets().btn_TeamProfile_Fwd); }, 1},
        {"btn_Track_Back/", [] { return ButtonPicture(Gadgets().btn_Track_Back); }, 1},
        {"btn_Track_Fwd/", [] { return ButtonPicture(Gadgets().btn_Track_Fwd); }, 1},
        {"btn_History_Back/", [] { return ButtonPicture(Gadgets().btn_History_Back); }, 1},
        {"btn_History_Fwd/", [] { return ButtonPicture(Gadgets().btn_History_Fwd); }, 1},
        {"btn_Options_Cancel/", [] { return ButtonPicture(Gadgets().btn_OpCancel); }, 1},
        {"btn_Options_Proceed/", [] { return ButtonPicture(Gadgets().btn_OpProceed); }, 1},
        {"btn_News_Proceed/", [] { return ButtonPicture(Gadgets().btn_NewsProceed); }, 1},
        {"imgRelationsBoss/", [] { return core::Res().ImgRelBoss; }, 0.65f},
        {"imgRelationsPitCrew/", [] { return core::Res().ImgRelPitCrew; }, 0.75f},
        {"imgRelationsFans/", [] { return core::Res().ImgRelFans; }, 0.75f},
        {"imgRelationsFriends/", [] { return core::Res().ImgRelFriends; }, 0.75f},
        {"btn_TeamProfile_EditTeam/", [] { return ButtonPicture(Gadgets().btn_EditTeam); }, 1},
        {"btn_NavBar_Play/", [] { return Help().PlayPicture; }, 1},
        {"btn_NavBar_PlayQualify/", [] { return Help().PlayQualifyPicture; }, 1},
        {"btn_NavBar_PlayRace/", [] { return Help().PlayRacePicture; }, 1},
    };
    return tags;
}

// Removes every occurrence; true when there was one.
bool TakeOut(std::string& line, std::string_view marker) {
    bool found = false;
    // The search goes on from the same position, since the erased text has closed up: "c/c/Title"
    // loses the first marker, finds the second at 0 again and ends as "Title".
    for (std::size_t at = line.find(marker); at != std::string::npos; at = line.find(marker, at)) {
        line.erase(at, marker.size());
        found = true;
    }
    return found;
}

struct LinePicture {
    platform::ImageRef image;
    float scale = 1;
};

// Strips each known tag from the line, even though one picture at most is kept. The scale is taken
// with the picture, so the two stay a pair.
LinePicture TakePicture(std::string& line) {
    LinePicture picture;
    for (const PictureTag& tag : PictureTags()) {
        if (!TakeOut(line, tag.tag)) continue;
        picture.image = tag.picture();
        picture.scale = tag.scale;
    }
    return picture;
}

// Black goes first, at the exact position, and white one unit right and down, so an edge of black
// stays visible. Sizes are taken from the text as given, so the markers must be gone by now.
void DrawTextWithShadow(const std::string& text, float x, float y, bool underlined) {
    const int w = platform::TextWidth(text);
    const int h = platform::TextHeight(text);
    for (const auto& [colour, offset] : {std::pair{0, 0.0f}, std::pair{255, 1.0f}}) {
        platform::SetColor(colour, colour, colour);
        platform::DrawText(text, x + offset, y + offset);
        if (underlined) platform::DrawLine(x + offset, y + offset + h, x + offset + w, y + offset + h);
    }
}

// Draws one line at y and returns the y of the next.
int DrawLine(std::string line, int y) {
    // The line is a copy, so taking markers out leaves the stored page intact for the next draw.
    // They come out before the text is measured, or they would count in its width.
    const bool centred = TakeOut(line, "c/");
    const bool underlined = TakeOut(line, "u/");
    const LinePicture picture = TakePicture(line);
    // Centring is around x 380: text 200 wide starts at 280. A picture 40 wide then moves the
    // start to 260, and the text follows at 260 + 40 + 10 = 310.
    float x = centred ? 380.0f - platform::TextWidth(line) / 2.0f : 10.0f;
    if (picture.image) {
        const int w = platform::ImageWidth(picture.image), h = platform::ImageHeight(picture.image);
        platform::SetScale(picture.scale, picture.scale);
        if (centred) x -= float(w / 2);
        platform::DrawImage(picture.image, x, float(y));
        x += float(w + 10);
        // Lowers the text towards the picture's middle: height 40 with text 16 high gives 20 - 8 -
        // 2 = 10.
        y += h / 2 - platform::TextHeight(line) / 2 - 2;
    }
    // Back to full size, or the picture's scale would carry over to the text.
    platform::SetScale(1, 1);
    // Both markers take a place in the page's line count but draw nothing and add no height.
    if (line.find("blank/") == std::string::npos && line.find("pagebreak/") == std::string::npos) {
        DrawTextWithShadow(line, x, float(y), underlined);
        y += platform::TextHeight(line) + 2;
    }
    if (picture.image) y += 4;
    return y;
}

}  // namespace

int THelpPage::DrawHelp() {
    core::SetDrawing(255, 255, 255, 1.0f);
    // Has to come before DrawLine, whose measuring calls take no font of their own.
    platform::SetImageFont(toolkit::zim_GetFont("Medium"));
    const HelpState& help = Help();
    if (!help.HelpLines) return 0;
    if (auto* label = core::Gadgets().pan_helpfore_lbl_page) {
        label->SetText(support::GetLocaleText("Page") + " " + std::to_string(help.HelpCurrentPage + 1) + "/" +
                       std::to_string(help.HelpLastPage + 1));
    }
    const int per_page = help.HelpLinesPerPage;
    const std::size_t first = std::size_t(help.HelpCurrentPage) * std::size_t(per_page);
    int y = 10;
    for (std::size_t i = first; i < help.HelpLines->size() && i < first + std::size_t(per_page); ++i) {
        y = DrawLine((*help.HelpLines)[i], y);
    }
    return 0;
}

}  // namespace frontend
