/*
 * Builds the two lists of pictures, one for the launcher and one for the game window, as plain
 * data; nothing is drawn here. Small helpers each take a shot by value, add one aspect and return
 * it, so a picture is described by nesting calls from a bare screen outwards. The few settings
 * without a helper are filled in on a named shot before it joins the list.
 */
#include "shots.hpp"

#include "support/locale_text.hpp"

namespace skin_render {

namespace {

// What the career screens show in the header and the circuit panel.
const std::vector<std::string> kCareerHeader = {"pan_header/btn_HeaderOptions", "pan_header/btn_HeaderQuit",
                                                "pan_header/prg_title"};
// CareerShot puts these in either the show or the hide list, so no career picture leaves their
// state open.
const std::vector<std::string> kCircuitBrowsing = {"pan_trackprofile/btn_Track_Back",
                                                   "pan_trackprofile/btn_Track_Fwd"};

Shot Plain(std::string file, std::string screen) {
    Shot shot;
    shot.file = std::move(file);
    shot.screen = std::move(screen);
    return shot;
}

// Holds a single path, so a second call replaces the first.
Shot WithList(Shot shot, std::string combo) {
    shot.open_combo = std::move(combo);
    return shot;
}

// Appends rather than replaces, so nested calls add up. Nothing removes a path from one list when
// the other names it, so keep each path on one side.
Shot Showing(Shot shot, std::vector<std::string> show, std::vector<std::string> hide) {
    shot.show.insert(shot.show.end(), show.begin(), show.end());
    shot.hide.insert(shot.hide.end(), hide.begin(), hide.end());
    return shot;
}

// With browse_circuits, show gets 3 + 2 = 5 paths and hide none; without it, show gets 3 and hide
// 2.
Shot CareerShot(std::string file, std::string screen, bool browse_circuits = false) {
    Shot shot = Showing(Plain(std::move(file), std::move(screen)), kCareerHeader, {});
    return browse_circuits ? Showing(shot, kCircuitBrowsing, {}) : Showing(shot, {}, kCircuitBrowsing);
}

// The two panels are alternatives: one is always shown and the other hidden.
Shot HomeShot(std::string file, bool results) {
    Shot shot = CareerShot(std::move(file), "screen_home");
    return results ? Showing(shot, {"pan_results"}, {"pan_relationships"})
                   : Showing(shot, {"pan_relationships"}, {"pan_results"});
}

// Item and both labels stay empty; a box that needs them has them set by the caller.
Shot WithMessageBox(Shot shot, std::string key, int type, int withTextField = 0) {
    shot.message.key = std::move(key);
    shot.message.type = type;
    shot.message.withTextField = withTextField;
    return shot;
}

}  // namespace

std::vector<Shot> LauncherShots() {
    return {Plain("screen_settings", "screen_settings"),
            WithList(Plain("screen_settings-resolutions", "screen_settings"), "pan_settings/cmb_res")};
}

// File names must differ, since each becomes a PNG name. They begin with the screen's name, so the
// argument "screen_home" selects all five home pictures.
std::vector<Shot> GameShots() {
    std::vector<Shot> shots{
        Showing(Plain("screen_start", "screen_start"), {}, {"pan_loadgame", "pan_quickrace"}),
        Showing(Plain("screen_start-loadgame", "screen_start"), {"pan_loadgame"}, {"pan_quickrace"}),
        Showing(Plain("screen_start-quickrace", "screen_start"), {"pan_quickrace"}, {"pan_loadgame"}),
        Showing(Plain("screen_newplayer", "screen_newplayer"), {}, kCareerHeader),
        WithList(Showing(Plain("screen_newplayer-nationality", "screen_newplayer"), {}, kCareerHeader),
                 "pan_newplayer/cmb_nationality"),
        HomeShot("screen_home", false),
        HomeShot("screen_home-results", true),
        WithMessageBox(HomeShot("screen_home-question", false), "CMESSAGE_QUIT", 1),
        WithMessageBox(HomeShot("screen_home-notice", false), "CMESSAGE_WELCOME", 0),
        CareerShot("screen_team", "screen_team"),
        CareerShot("screen_finances", "screen_finances"),
        CareerShot("screen_leaderboards", "screen_leaderboards", true),
        CareerShot("screen_news", "screen_news"),
        Showing(Plain("screen_newcontract", "screen_newcontract"), {}, kCareerHeader),
        Showing(Plain("screen_options", "screen_options"), {"pan_options_nav/btn_OpCancel"}, kCareerHeader),
        Plain("screen_editor", "screen_editor"),
        Plain("screen_raceinfo", "screen_raceinfo"),
        Plain("screen_racepaused", "screen_racepaused"),
        CareerShot("screen_casino", "screen_casino"),
        CareerShot("screen_blackjack", "screen_blackjack"),
        WithList(CareerShot("screen_blackjack-stakes", "screen_blackjack"),
                 "pan_blackjackcontrols/cmb_betamount"),
        CareerShot("screen_roulette", "screen_roulette"),
        CareerShot("screen_slots", "screen_slots"),
    };
    // The backing panel comes first because pop-ups open in list order.
    Shot help = HomeShot("screen_home-help", false);
    help.popups = {"pan_messageboxback", "pan_helpfore"};
    help.alphas = {{"pan_messageboxback", 0.75f}, {"pan_helpfore", 0.75f}};
    shots.push_back(help);
    Shot edit_name =
        WithMessageBox(CareerShot("screen_team-editname", "screen_team"), "CMESSAGE_EDITNAME", 1, 1);
    // The texts the caller passes are already in the player's language.
    edit_name.message.item = support::GetLocaleText("driver");
    // Looked up while the list is built, so the locale file and language must be set before this
    // function is called, as main does.
    edit_name.message.label1 = support::GetLocaleText("OK");
    edit_name.message.label2 = support::GetLocaleText("Cancel");
    shots.push_back(edit_name);
    return shots;
}

}  // namespace skin_render
