#pragma once
// The program-wide state the start-up sequence creates and the menus, races
// and screens share. Each struct has one accessor; the values below are the
// ones the program holds before start-up changes them.
#include <array>
#include <string>

#include "platform/audio.hpp"
#include "platform/bitmap_font.hpp"
#include "support/row_helpers.hpp"
#include "support/sqliter.hpp"

namespace core {

struct AppState {
    support::TSQLiter& Database = support::ProgramDatabase();
    std::string saveloc;  // the user data folder, ending in a separator
    std::string VersionText = "v1.03";
    int screenw = 0, screenh = 0, bitdepth = 0, fullscreen = 0;
    int OffsetX = 0, OffsetY = 0;  // of the 800 by 600 layout on the screen
    int debug = 0;
    std::string language;
    int updatespersecond = 0;
    int gamespeed = 0;
    int UpdateInterval = 0;  // whole milliseconds per simulation step
    int StartTime = 0;
    int GameTime = 0;
    int LastFrameTime = 0;
    int raindrops = 0;
    std::string colpanel, colbutton, coltext, col4;
    float panalpha = 0.0f;
    int port = 0;
    // Joysticks found by the launcher, counted again whenever a control is
    // being bound.
    int JoyCount = 0;
    std::string proxy;
    // The online leaderboard's base address and the salt its server shares
    // with the game (never logged or shown), and the online help's address.
    std::string leaderboardserver, leaderboardsalt, onlinehelp;
    int MessageBoxOpen = 0;
    platform::BitmapFont FontMedium, FontSmall;
    platform::ChannelRef MusicChannel, FxChannel, RadioChannel;
    // The folder the program was started in, before it moved to its
    // program folder: a restart begins there again.
    std::string StartFolder;
};

struct CareerState {
    int week = 1, day = 1, year = 1;
    int PlayerId = 1;
    int QuickRace = 0;
    int relboss = 0, relpitcrew = 0, relfans = 0, relfriends = 0;
    int LeaderboardEnabled = 1;
    std::string PlayerCurrency = "EUR";
    int ShownTrack = 1;
};

struct OptionsState {
    int laps = 10, view = 3, difficulty = 1;
    int radio = 1, map = 1, fuel = 1, damage = 1, tyres = 1;
    float volfx = 1.0f, volmusic = 1.0f;
    // Steer left, steer right, accelerate, brake, pause, information.
    std::array<int, 6> ControlKeys{};
};

AppState& App();
CareerState& Career();
OptionsState& Options();

// Ends the process: with exit code 0 on the exit button's road, a player
// leaving the launcher or closing a splash; with a non-zero code after a
// fatal start-up notice, so a script or launcher that started the game
// learns it failed.
[[noreturn]] void EndProgram(int status = 0);

}  // namespace core
