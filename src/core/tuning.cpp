/*
 * Fills the single shared Tuning object, either from a key file or with fixed values.
 * ReadRaceTuning sets every field; ApplyBuiltInTuning then replaces just the handling, speed,
 * drift and friction fields along with two App() values. Where both are used, the built-in call
 * must come second, or the file's values win.
 */
#include "core/tuning.hpp"

#include "core/app_state.hpp"
#include "core/key_value_file.hpp"

namespace core {

Tuning& RaceTuning() {
    static Tuning tuning;
    return tuning;
}

void ReadRaceTuning(const char* path) {
    Tuning& t = RaceTuning();
    // Binds the path so that each row below gives just key, minimum and maximum. The limits hold
    // whatever the file says: a drift of 1.5 becomes 1.
    const auto read = [path](const char* key, float min, float max) {
        return LoadFloatVariable(path, key, min, max);
    };
    t.fuelconsumption = read("fuelconsumption", 0, 10);
    t.tyreweartarmac = read("tyreweartarmac", 0, 10);
    t.tyrewearrumble = read("tyrewearrumble", 0, 10);
    t.tyreweargrass = read("tyreweargrass", 0, 10);
    t.tyreweargravel = read("tyreweargravel", 0, 10);
    t.tyrechangetime = read("tyrechangetime", 10, 10000);
    t.handling_standard = read("handling_standard", 0, 10);
    t.accel_standard = read("accel_standard", 0, 1);
    t.topspeed_standard = read("topspeed_standard", 5, 15);
    t.drift = read("drift", 0, 1);
    t.fric_tarmac = read("fric_tarmac", 0, 1);
    t.fric_rumble = read("fric_rumble", 0, 1);
    t.fric_grass = read("fric_grass", 0, 1);
    t.fric_gravel = read("fric_gravel", 0, 1);
    t.fric_pitlane = read("fric_pitlane", 0, 1);
    // The minimum is above zero, so a file value of 0 ends up as 0.1; the two damage factors work
    // alike.
    t.enginevolume = read("enginevolume", 0.1f, 1);
    t.damage_cars = read("damage_cars", 0.1f, 10);
    t.damage_wall = read("damage_wall", 0.1f, 10);
    t.comspeed_easy = read("comspeed_easy", 500, 10000);
    t.comspeed_normal = read("comspeed_normal", 500, 10000);
    t.comspeed_hard = read("comspeed_hard", 500, 10000);
    t.qualifyingtime = read("qualifyingtime", 120000, 1800000);
}

void ApplyBuiltInTuning() {
    App().updatespersecond = 50;
    App().gamespeed = 65;
    // Fuel, tyre wear, damage, computer speed and the remaining fields keep what was read before.
    // The values set here lie within the ranges used by ReadRaceTuning.
    Tuning& t = RaceTuning();
    t.handling_standard = 2.1f;
    t.accel_standard = 0.12f;
    t.topspeed_standard = 8.75f;
    t.drift = 0.955f;
    t.fric_tarmac = 0.986f;
    t.fric_rumble = 0.983f;
    t.fric_grass = 0.945f;
    t.fric_gravel = 0.925f;
    t.fric_pitlane = 0.975f;
}

}  // namespace core
