#pragma once
// The race tuning values of Settings/Engine.ini that the race engine reads.
namespace core {

struct Tuning {
    float fuelconsumption = 0;
    float tyreweartarmac = 0, tyrewearrumble = 0, tyreweargrass = 0, tyreweargravel = 0;
    float tyrechangetime = 0;
    float handling_standard = 0, accel_standard = 0, topspeed_standard = 0;
    float drift = 0;
    float fric_tarmac = 0, fric_rumble = 0, fric_grass = 0, fric_gravel = 0, fric_pitlane = 0;
    float enginevolume = 0;
    float damage_cars = 0, damage_wall = 0;
    float comspeed_easy = 0, comspeed_normal = 0, comspeed_hard = 0;
    float qualifyingtime = 0;
};

Tuning& RaceTuning();

// Reads the race tuning keys from the file, each clamped to its range.
void ReadRaceTuning(const char* path);

// The car and surface values (and the update rate and game speed) the game
// is balanced for, whatever the file holds; the step length stays the one
// derived from the file.
void ApplyBuiltInTuning();

}  // namespace core
