/*
 * Fills the loaded interface with invented but plausible content, so that its panels can be
 * pictured without a running game. The launcher and the game each have one entry point; both find
 * gadgets by path or through the shared handles and pass over those that are null. Texts, tables
 * and combo boxes receive their content at once, while canvases receive callbacks that paint
 * later, whenever the canvas is drawn. All content is fixed or worked out from a row's index, so
 * repeated runs give the same content for the same language.
 */
#include "sample_content.hpp"

#include <string>
#include <vector>

#include "core/app_state.hpp"
#include "core/drawing.hpp"
#include "core/gadget_handles.hpp"
#include "core/resource_loaders.hpp"
#include "core/resources.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "support/languages.hpp"
#include "support/locale_text.hpp"

namespace skin_render {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The path names the panel and the gadget in it, as zim_GetGadget takes it. FillTexts strips the
// "#" before it looks the key up.
struct SampleText {
    const char* path;
    const char* text;  // a message key when it starts with "#"
};

// Texts like the game's own, on the long side, so text that would be cut
// off shows.
constexpr SampleText kTexts[] = {
    {"pan_title/lbl_version", "v1.03"},
    {"pan_header/prg_title", "EUR 1,250,000"},
    {"pan_date/lbl_week", "Week 12 - Season 3"},
    {"pan_date/lbl_day", "Wednesday"},
    {"pan_trackprofile/lbl_name", "Kestrel Bay International"},
    {"pan_trackprofile/lbl_nation", "United Kingdom"},
    {"pan_trackprofile/lbl_length", "5.303 km"},
    {"pan_trackprofile/lbl_fastestlap", "01:24:512"},
    {"pan_trackprofile/lbl_lapholder", "Aurelien Dastre"},
    {"pan_results/lbl_title", "Kestrel Bay International: Qualifying"},
    {"pan_history/lbl_history", "Season 2: Kestrel Bay International"},
    {"pan_teamprofile/lbl_name", "Astrella Motorsport"},
    {"pan_teamprofile/lbl_principal2", "Ottavio Brancale"},
    {"pan_teamprofile/lbl_driver1A", "Driver 1"},
    {"pan_teamprofile/lbl_driver2A", "Driver 2"},
    {"pan_teamprofile/lbl_driver1B", "Matteo Brandolin"},
    {"pan_teamprofile/lbl_driver2B", "Jonas Falkenrath"},
    {"pan_teamprofile/lbl_champs", "Championships: 6"},
    {"pan_driverprofile1/lbl_name2", "Matteo Brandolin"},
    {"pan_driverprofile1/lbl_dob2", "Tuesday, 12 September 1989"},
    {"pan_driverprofile1/lbl_pob2", "Harrowgate"},
    {"pan_driverprofile2/lbl_name2", "Jonas Falkenrath"},
    {"pan_driverprofile2/lbl_dob2", "Saturday, 3 March 1990"},
    {"pan_driverprofile2/lbl_pob2", "Overbeck an der Saale"},
    {"pan_leaderboardcontrols/lbl_trackname", "Kestrel Bay International"},
    {"pan_leaderboardcontrols/lbl_personalbest", "01:26:040"},
    {"pan_options/lbl_lap", "10"},
    {"pan_options/lbl_view", "Medium"},
    {"pan_options/lbl_volumefx", "70%"},
    {"pan_options/lbl_volumemusic", "100%"},
    {"pan_options/btn_left", "#key_A"},
    {"pan_options/btn_right", "#key_D"},
    {"pan_options/btn_up", "#key_CursorUp"},
    {"pan_options/btn_down", "#key_CursorDown"},
    {"pan_options/btn_pause", "#key_Escape"},
    {"pan_options/btn_info", "#key_Space"},
    {"pan_news/lbl_headline", "Brandolin wins the championship at Kestrel Bay!"},
    {"pan_newcontract/lbl_contract",
     "Season 3 is over. These teams offer you a seat for the coming season: choose one and accept."},
    {"pan_newplayer/txt_name", "Rhys Calloway"},
    {"pan_newplayer/txt_birthplace", "Harrowgate"},
    {"pan_newplayer/txt_savename", "Calloway"},
    {"pan_editorsavetrack/txt_name", "Kestrel Bay"},
    {"pan_raceinfo/lbl_title", "#Finish"},
    {"pan_roulettecontrols/lbl_bettotal", "EUR 12,500"},
    {"pan_rouletteball/lbl_ball", "17"},
    {"pan_slotmachinenudgecount/lbl_nudges", "2"},
    {"pan_helpfore/lbl_page", "Page 1 / 3"},
};

// Twenty names, in an order that matters: TeamOf gives each neighbouring pair to one team, and the
// combo boxes pick entries by index.
const std::vector<std::string> kDrivers = {
    "Matteo Brandolin", "Jonas Falkenrath", "Aurelien Dastre", "Rhys Calloway",   "Ingrid Halvorsen",
    "Kenta Morishige",  "Pablo Iturbe",     "Remi Castagne",   "Niklas Overbeck", "Liam Aldercott",
    "Erik Sandvall",    "Mikko Haaranen",   "Diego Altamura",  "Corey Bramwell",  "Shun Kurogane",
    "Sean Ferriday",    "Tobias Wennick",   "Bastien Lorac",   "Rafael Quintela", "Cody Harrowgate"};
const std::vector<std::string> kTeams = {
    "Astrella Motorsport", "Corsa Valtieri", "Team Nordhain", "Orion Velocity", "Maravel Racing",
    "Hayato Works",        "Torvane Racing", "Cometa Azul",   "Penwarden GP",   "Kallweit Sport"};
// Fewer than the drivers, so the tables repeat them in turn: row 5 has the first nation again.
const std::vector<std::string> kNations = {"United Kingdom", "New Zealand", "Netherlands", "Italy", "France"};
constexpr int kPoints[] = {10, 8, 6, 5, 4, 3, 2, 1};

// Place counts from zero, and each place is 1.377 s slower than the one before. Place 0 is 84512
// ms: 1 minute, 84 % 60 = 24 seconds and 512 ms, giving "01:24:512", the same time as the fastest
// lap in kTexts.
std::string LapTime(int place) {
    const int ms = 84512 + place * 1377;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
    return text;
}

// Place counts from zero, so the winner is 0 and gets 10. The array has eight entries; from place
// 8 on the result is 0 without reading it.
std::string Points(int place) {
    return std::to_string(place < 8 ? kPoints[place] : 0);
}

// One row per driver: place and driver, then the columns given.
template <class Columns>
Rows DriverRows(int count, Columns columns) {
    Rows rows;
    for (int i = 0; i < count; ++i) {
        // The shown place is one more than the index. The modulo starts the names over if count
        // exceeds the list.
        std::vector<std::string> row{std::to_string(i + 1), kDrivers[i % kDrivers.size()]};
        // The callable returns a fresh vector for each row, so its strings can be moved out
        // instead of copied.
        for (std::string& text : columns(i)) row.push_back(std::move(text));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Integer division puts two drivers in a team: 0 and 1 get the first, 18 and 19 the tenth, and 20
// would start over.
std::string TeamOf(int i) {
    return kTeams[i / 2 % kTeams.size()];
}

// Gives five columns: place, driver, team, time and points. Index 3, for example, becomes 4, Rhys
// Calloway, Corsa Valtieri, 01:28:643 and 5.
Rows RaceResultRows(int count) {
    return DriverRows(count, [](int i) {
        return std::vector<std::string>{TeamOf(i), LapTime(i), Points(i)};
    });
}

// Points fall by 11 a row, from 120 down to 21 for the tenth team, so the table is in championship
// order.
Rows TeamRows() {
    Rows rows;
    for (int i = 0; i < int(kTeams.size()); ++i)
        rows.push_back({std::to_string(i + 1), kTeams[i], std::to_string(120 - 11 * i)});
    return rows;
}

// Puts the localized caption first and the figures after it unchanged. Captions are looked up when
// the rows are built, so the language must be set before this runs.
Rows Captioned(const std::vector<std::pair<const char*, std::vector<std::string>>>& captions) {
    Rows rows;
    for (const auto& [key, figures] : captions) {
        std::vector<std::string> row{support::GetLocaleText(key)};
        row.insert(row.end(), figures.begin(), figures.end());
        rows.push_back(std::move(row));
    }
    return rows;
}

// Two figures beside each caption, with a dash in some places so that the look of an empty figure
// is pictured too. Both driver profile panels use the same rows.
Rows DriverProfileRows() {
    return Captioned({{"Races", {"11", "187"}},
                      {"Points", {"64", "1204"}},
                      {"Wins", {"3", "41"}},
                      {"Poles", {"2", "38"}},
                      {"Podiums", {"7", "96"}},
                      {"Championships", {"-", "3"}},
                      {"Lap Records", {"-", "12"}}});
}

// Prices climb in steps of 40,000: EUR 25,000, EUR 65,000, EUR 105,000. The last two columns are
// flags; the second item has the first flag set and the third item the second, so the list shows
// rows with either flag and rows with neither.
Rows ShopRows(const std::vector<std::string>& names) {
    Rows rows;
    for (std::size_t i = 0; i < names.size(); ++i)
        rows.push_back({names[i], "EUR " + std::to_string(25 + 40 * i) + ",000", i == 1 ? "1" : "0",
                        i == 2 ? "1" : "0"});
    return rows;
}

// Old rows are cleared first, so filling twice does not double them. The selection comes last
// because the row it names has to be in the table by then.
void FillTable(toolkit::zim_TTable* table, const Rows& rows, int selected) {
    if (!table) return;
    table->ClearItems();
    for (const std::vector<std::string>& row : rows) table->AddItem(row, 0, {}, {});
    table->SelectItem(selected);
}

// Each table gets the number of columns its panel shows, so rows here have to change together with
// the table's columns. The selected row counts from zero: 3 is the fourth driver.
void FillTables() {
    core::GadgetHandles& g = core::Gadgets();
    FillTable(g.pan_loadgame_tbl_load, {{"Calloway"}, {"Halvorsen season 2"}, {"Quick test"}}, 0);
    FillTable(g.pan_quickrace_tbl_load,
              {{"01_Australia"},
               {"02_Malaysia"},
               {"03_China"},
               {"04_Bahrain"},
               {"05_Spain"},
               {"06_Monaco"},
               {"07_Turkey"},
               {"08_Britain"},
               {"09_Germany"},
               {"10_Hungary"},
               {"11_Europe"},
               {"12_Belgium"}},
              0);
    // Selects the last of the four, the track whose name is also in the save panel's text field.
    FillTable(g.pan_editorloadtrack_tbl_load,
              {{"01_Australia"}, {"02_Malaysia"}, {"03_China"}, {"Kestrel Bay"}}, 3);
    FillTable(g.pan_raceinfo_tbl_info, RaceResultRows(20), 3);
    FillTable(g.pan_results_tbl_results, RaceResultRows(20), 3);
    FillTable(g.pan_history_tbl_history, RaceResultRows(20), 3);
    FillTable(g.pan_news_tbl_results,
              DriverRows(20,
                         [](int i) {
                             // Points drop by 4 a place, from 98 to 22 over twenty rows, and so
                             // stay positive. The drivers' championship below uses the same
                             // formula, so the two tables agree.
                             return std::vector<std::string>{TeamOf(i), std::to_string(98 - 4 * i)};
                         }),
              3);
    FillTable(g.pan_driverchampionship_tbl_championship_drivers,
              DriverRows(20,
                         [](int i) {
                             // Index 3 gives Italy, Corsa Valtieri and 86.
                             return std::vector<std::string>{kNations[i % kNations.size()], TeamOf(i),
                                                             std::to_string(98 - 4 * i)};
                         }),
              3);
    FillTable(g.pan_driverchampionship_tbl_championship_teams, TeamRows(), 1);
    FillTable(g.pan_leaderboard_tbl_leaderboard,
              DriverRows(20,
                         [](int i) {
                             return std::vector<std::string>{kNations[i % kNations.size()], LapTime(i)};
                         }),
              3);
    FillTable(g.pan_teamprofile_tbl_profile,
              Captioned({{"Wins", {"4", "41"}},
                         {"Poles", {"3", "38"}},
                         {"Points", {"112", "-"}},
                         {"Podiums", {"9", "-"}},
                         {"Lap Records", {"-", "27"}}}),
              2);
    FillTable(g.pan_driverprofile1_tbl_profile, DriverProfileRows(), 1);
    FillTable(g.pan_driverprofile2_tbl_profile, DriverProfileRows(), 1);
    // One figure a row, with the minus sign inside the text. The -1 passed as the selection is the
    // index of no row.
    FillTable(g.pan_financesbalance_tbl_balance,
              Captioned({{"Prize Money", {"EUR 1,480,000"}},
                         {"Gambling", {"EUR -35,500"}},
                         {"Cars", {"EUR -190,000"}},
                         {"Property", {"EUR -65,000"}},
                         {"Sponsorship", {"EUR 60,500"}}}),
              -1);
    FillTable(g.pan_financescars_tbl_shopitems,
              ShopRows({"Vesta Roadster", "Marlin GT", "Kappa Coupe", "Stradale 400", "Torvane Spyder"}), 1);
    FillTable(g.pan_financesproperty_tbl_shopitems,
              ShopRows({"Harbour Flat", "Lake House", "Mountain Lodge", "Island Villa"}), 0);
}

// Works as FillTable does: a null box is skipped, old items go first, and the selection follows
// the items it refers to.
void FillCombo(toolkit::zim_TComboBox* box, const std::vector<std::string>& items, int selected) {
    if (!box) return;
    box->ClearItems();
    for (const std::string& item : items) box->AddItem(item, 0, {}, nullptr);
    box->SelectItem(selected);
}

// The amounts are written out with their thousands commas, since they are only shown and never
// counted with here.
std::vector<std::string> Stakes() {
    std::vector<std::string> stakes;
    for (const char* amount :
         {"50", "100", "250", "500", "750", "1,000", "2,500", "5,000", "10,000", "50,000"})
        stakes.push_back(std::string("EUR ") + amount);
    return stakes;
}

void FillCombos() {
    core::GadgetHandles& g = core::Gadgets();
    FillCombo(g.pan_quickrace_cmb_driver, kDrivers, 0);
    FillCombo(g.pan_newplayer_cmb_nationality, kNations, 0);
    std::vector<std::string> days;
    for (int day = 1; day <= 31; ++day) days.push_back(std::to_string(day));
    // Index 11 is day 12 and, below, month index 8 is September, which together match the first
    // driver's date of birth in kTexts.
    FillCombo(g.pan_newplayer_cmb_dobday, days, 11);
    std::vector<std::string> months;
    // The English month names double as the keys of the localized ones.
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July", "August",
                              "September", "October", "November", "December"})
        months.push_back(support::GetLocaleText(month));
    FillCombo(g.pan_newplayer_cmb_dobmonth, months, 8);
    FillCombo(g.pan_newplayer_cmb_team, kTeams, 0);
    // The two drivers offered are the pair that TeamOf gives to the first team, the one selected
    // in the box above.
    FillCombo(g.pan_newplayer_cmb_driver, {kDrivers[0], kDrivers[1]}, 1);
    FillCombo(g.pan_newcontract_cmb_team, {kTeams[3], kTeams[5], kTeams[8]}, 0);
    // Index 2 selects EUR 250; all three casino games share the list.
    FillCombo(g.pan_blackjackcontrols_cmb_betamount, Stakes(), 2);
    FillCombo(g.pan_roulettecontrols_cmb_betamount, Stakes(), 2);
    FillCombo(g.pan_slotmachinecontrols_cmb_betamount, Stakes(), 2);
}

// Text is set through the concrete gadget types, so each is tried in turn. A gadget of none of
// these types is left alone, and so is a null one, because dynamic_cast of null yields null.
void SetSampleText(toolkit::zim_TGadget* gadget, const std::string& text) {
    if (auto* label = dynamic_cast<toolkit::zim_TLabel*>(gadget)) label->SetText(text);
    if (auto* button = dynamic_cast<toolkit::zim_TButton*>(gadget)) button->SetText(text);
    if (auto* field = dynamic_cast<toolkit::zim_TTextField*>(gadget)) field->SetText(text);
    if (auto* bar = dynamic_cast<toolkit::zim_TProgressBar*>(gadget)) bar->SetText(text);
}

// "#key_A" is looked up as the message key_A, while "17" is set as it stands. A literal text
// therefore cannot begin with "#".
void FillTexts() {
    for (const SampleText& sample : kTexts) {
        const std::string text = sample.text;
        SetSampleText(toolkit::zim_GetGadget(sample.path),
                      text.starts_with("#") ? support::GetLocaleText(text.substr(1)) : text);
    }
}

// A picture drawn into a canvas the way the game draws its pictures: one
// pixel in from the canvas's edge, stretched to fit.
void ShowPicture(toolkit::zim_TCanvas* canvas, const std::string& path) {
    if (!canvas) return;
    // Loaded once, here, rather than on every frame; the callback holds its own copy of the
    // reference.
    platform::ImageRef picture = core::LoadImageFile(path);
    // The callback runs long after this function has returned, so what it captures must still be
    // there then. It reads the canvas's size as it draws, so a later resize is followed.
    canvas->SetDraw([canvas, picture] {
        // Colour and alpha are drawing state that outlasts a single call, so each callback sets
        // its own instead of inheriting what was drawn before.
        platform::SetColor(255, 255, 255);
        platform::SetAlpha(1);
        // Two pixels less each way leave a border of one: a canvas 100 wide gets a picture 98 wide
        // starting at 1.
        if (picture) platform::DrawImageRect(picture, 1, 1, canvas->gW - 2, canvas->gH - 2);
    });
}

// A relationship picture, scaled into the canvas from its corner.
void ShowImage(toolkit::zim_TCanvas* canvas, const platform::ImageRef& image) {
    // Takes an image that is already loaded and covers the whole canvas, without the one-pixel
    // border of ShowPicture.
    if (!canvas) return;
    canvas->SetDraw([canvas, image] {
        platform::SetColor(255, 255, 255);
        platform::SetAlpha(1);
        if (image) platform::DrawImageRect(image, 0, 0, canvas->gW, canvas->gH);
    });
}

// A team rating: one small star per whole point.
void ShowStars(toolkit::zim_TCanvas* canvas, const platform::ImageRef& star, int count) {
    if (!canvas) return;
    canvas->SetDraw([star, count] {
        platform::SetColor(255, 255, 255);
        platform::SetAlpha(1);
        // Stars stand 16 pixels apart and are not scaled, so three of them start at 0, 16 and 32.
        // Without an image the loop ends before its first step.
        for (int i = 0; star && i < count; ++i) platform::DrawImage(star, float(16 * i), 0);
    });
}

// A relationship: ten large stars in grey, the earned ones lit over them.
void ShowRelationship(toolkit::zim_TCanvas* canvas, const platform::ImageRef& star, int lit) {
    if (!canvas) return;
    canvas->SetDraw([star, lit] {
        if (!star) return;
        platform::SetAlpha(1);
        for (int i = 0; i < 10; ++i) {
            // Each star is drawn once, at full brightness or darkened to a quarter. With lit at 7,
            // indexes 0 to 6 are bright and 7 to 9 dark; 0 and 10 give a row all dark or all
            // bright.
            const int grey = i < lit ? 255 : 64;
            platform::SetColor(grey, grey, grey);
            platform::DrawImage(star, float(28 * i), 0);
        }
    });
}

// The team picture with the rating captions the game writes over it in the
// small bitmap font, shadowed.
void ShowTeamProfilePicture(toolkit::zim_TCanvas* canvas, const std::string& path) {
    if (!canvas) return;
    platform::ImageRef picture = core::LoadImageFile(path);
    // The font belongs to the application state and is shared, so it is loaded only if nobody has
    // done so yet. The callback keeps a reference to it, not a copy, and so relies on that state
    // outliving the canvas's drawing.
    platform::BitmapFont& font = core::App().FontSmall;
    if (!font.IsLoaded()) font.Load("incbin::Inc/eras_small.fmf");
    canvas->SetDraw([canvas, picture, &font] {
        platform::SetColor(255, 255, 255);
        platform::SetAlpha(1);
        if (picture) platform::DrawImageRect(picture, 1, 1, canvas->gW - 2, canvas->gH - 2);
        int y = 60;
        for (const char* key : {"Handling", "Acceleration", "Top Speed"}) {
            // Black goes first and white one pixel further right and down, so the white text
            // covers it and leaves a dark edge at the upper left. Swapping the two would bury the
            // white text.
            platform::SetColor(0, 0, 0);
            font.DrawText(support::GetLocaleText(key), 10, float(y));
            platform::SetColor(255, 255, 255);
            font.DrawText(support::GetLocaleText(key), 11, float(y + 1));
            // Puts the three captions at heights 60, 90 and 120.
            y += 30;
        }
    });
}

// Uses images from the shared resources as well as files under Media, so both the resources and
// the handles have to be loaded before this. The file paths are relative and depend on the working
// folder.
void FillCanvases() {
    core::GadgetHandles& g = core::Gadgets();
    const core::Resources& r = core::Res();
    const std::string flag = "Media/Nations/NationIm_192.png";
    const std::string team = "Media/Teams/Team_1.png";
    for (toolkit::zim_TCanvas* canvas :
         {g.can_DriverNat1, g.can_DriverNat2, g.can_TeamProfileNat, g.can_TrackProfile_Nat})
        ShowPicture(canvas, flag);
    for (toolkit::zim_TCanvas* canvas : {g.can_NewPlayer_TeamImg, g.can_NewContract_TeamImg})
        ShowPicture(canvas, team);
    ShowTeamProfilePicture(g.can_TeamProfileImg, team);
    ShowImage(g.can_Relations_Boss, r.ImgRelBoss);
    ShowImage(g.can_Relations_PitCrew, r.ImgRelPitCrew);
    ShowImage(g.can_Relations_Fans, r.ImgRelFans);
    ShowImage(g.can_Relations_Friends, r.ImgRelFriends);
    // Starts at 5 so that the first step, 5 % 5 + 1, gives 1. The nine canvases then get 1, 2, 3,
    // 4, 5, 1, 2, 3 and 4 stars, so every rating is pictured somewhere.
    int stars = 5;
    for (toolkit::zim_TCanvas* canvas :
         {g.can_NewPlayer_TeamRating1, g.can_NewPlayer_TeamRating2, g.can_NewPlayer_TeamRating3,
          g.can_NewContract_TeamRating1, g.can_NewContract_TeamRating2, g.can_NewContract_TeamRating3,
          g.can_TeamProfile_TeamRating1, g.can_TeamProfile_TeamRating2, g.can_TeamProfile_TeamRating3})
        ShowStars(canvas, r.ImgStar, stars = stars % 5 + 1);
    // The four values include both ends, a full row and an empty one, besides two mixed rows.
    ShowRelationship(g.can_Relations_BossStars, r.ImgStarLarge, 7);
    ShowRelationship(g.can_Relations_PitCrewStars, r.ImgStarLarge, 4);
    ShowRelationship(g.can_Relations_FansStars, r.ImgStarLarge, 10);
    ShowRelationship(g.can_Relations_FriendsStars, r.ImgStarLarge, 0);
}

// The options as a player who changed a few of them sees them.
void FillOptions() {
    // The labels beside the sliders are not derived from them but come from kTexts, so the two
    // must be kept in step: the 7 and 10 given to the volume sliders go with "70%" and "100%".
    core::GadgetHandles& g = core::Gadgets();
    if (g.pan_options_sld_laps) core::SetUpSlider(g.pan_options_sld_laps, 0, 11, 1, 1);
    if (g.pan_options_sld_view) core::SetUpSlider(g.pan_options_sld_view, 1, 5, 3, 1);
    if (g.pan_options_sld_volumefx) core::SetUpSlider(g.pan_options_sld_volumefx, 0, 10, 7, 1);
    if (g.pan_options_sld_volumemusic) core::SetUpSlider(g.pan_options_sld_volumemusic, 0, 10, 10, 1);
    for (toolkit::zim_TCheckBox* box :
         {g.pan_options_chk_radio, g.pan_options_chk_map, g.pan_options_chk_fuel, g.pan_options_chk_tyres,
          g.pan_editortrackmap_chk_map})
        if (box) box->SetState(1);
}

}  // namespace

// Fills the settings panel from the languages the locale code reports, so that list must be loaded
// first. The other entries are fixed samples, not what the machine offers.
void FillLauncherSamples() {
    auto* language =
        dynamic_cast<toolkit::zim_TComboBox*>(toolkit::zim_GetGadget("pan_settings/cmb_language"));
    std::vector<std::string> languages;
    int current = 0;
    for (const std::string& code : support::GetLocaleLanguages()) {
        // The size before the push is the index this language is about to get. If no code matches,
        // the first entry stays selected.
        if (code == support::GetLocaleLanguage()) current = int(languages.size());
        languages.push_back(support::GetLanguageName(code, 0));
    }
    FillCombo(language, languages, current);
    FillCombo(dynamic_cast<toolkit::zim_TComboBox*>(toolkit::zim_GetGadget("pan_settings/cmb_screen")),
              {support::GetLocaleText("Window"), support::GetLocaleText("Full Screen")}, 1);
    FillCombo(dynamic_cast<toolkit::zim_TComboBox*>(toolkit::zim_GetGadget("pan_settings/cmb_res")),
              {"800 x 600, 32-bit, 60 Hz", "1024 x 768, 32-bit, 60 Hz", "1280 x 720, 32-bit, 60 Hz",
               "1280 x 1024, 32-bit, 75 Hz", "1440 x 900, 32-bit, 60 Hz"},
              0);
    SetSampleText(toolkit::zim_GetGadget("pan_settings/lbl_joypad"), support::GetLocaleText("JOYNOTFOUND"));
}

// Run it once the interface, the handles and the resources are loaded; gadgets that are not found
// are silently left without content. FillTexts has already put the number in the ball's label when
// its colour is set below.
void FillGameSamples() {
    FillTexts();
    FillTables();
    FillCombos();
    FillCanvases();
    FillOptions();
    // The game writes the ball's pocket in the pocket's colour.
    if (auto* ball = dynamic_cast<toolkit::zim_TLabel*>(toolkit::zim_GetGadget("pan_rouletteball/lbl_ball")))
        ball->SetTextColour(230, 0, 0);
    // The caller of the name box puts the current name in its field.
    SetSampleText(core::Gadgets().pan_messageboxfore_txt_field, kDrivers[0]);
}

}  // namespace skin_render
