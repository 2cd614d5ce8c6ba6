#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/key_value_file.hpp"

namespace {

// Keys are matched by prefix, so one shipped key that begins another would
// hand the longer key's value to the shorter one.
TEST(EngineIni, ShipsEveryTuningKeyAndNoKeyBeginsAnother) {
    const std::string path = std::string(KORVANTA_SOURCE_DIR) + "/data/Settings/Engine.ini";
    std::ifstream in(path);
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);) keys.push_back(line.substr(0, line.find('=')));
    for (const char* wanted : {"raindrops",
                               "updatespersecond",
                               "gamespeed",
                               "saveloc",
                               "colpanel",
                               "colbutton",
                               "coltext",
                               "col4",
                               "panalpha",
                               "fuelconsumption",
                               "tyreweartarmac",
                               "tyrewearrumble",
                               "tyreweargrass",
                               "tyreweargravel",
                               "tyrechangetime",
                               "handling_standard",
                               "accel_standard",
                               "topspeed_standard",
                               "drift",
                               "fric_tarmac",
                               "fric_rumble",
                               "fric_grass",
                               "fric_gravel",
                               "fric_pitlane",
                               "enginevolume",
                               "damage_cars",
                               "damage_wall",
                               "comspeed_easy",
                               "comspeed_normal",
                               "comspeed_hard",
                               "qualifyingtime",
                               "collisionangle",
                               "collisioncheckdist",
                               "collisionsize",
                               "port",
                               "proxy",
                               "supportpage",
                               "leaderboardserver",
                               "leaderboardsalt",
                               "onlinehelp"}) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), wanted), keys.end()) << wanted;
    }
    for (const std::string& a : keys) {
        for (const std::string& b : keys) {
            EXPECT_FALSE(a != b && b.rfind(a, 0) == 0) << a << " begins " << b;
        }
    }
    // The step length and the speed factor agree with the built-in rate.
    EXPECT_EQ(core::LoadFloatVariable(path, "updatespersecond", 10, 120), 50);
    // Too short for a folder: the Documents folder is used.
    EXPECT_LT(core::LoadStringVariable(path, "saveloc").size(), 4u);
    // The leaderboard's salt is nine letters a to z; the server holds the same.
    const std::string salt = core::LoadStringVariableKeepCase(path, "leaderboardsalt");
    EXPECT_EQ(salt.size(), 9u);
    EXPECT_EQ(salt.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

}  // namespace
