#pragma once
// The gear a car's engine sound is in and how loud the player hears it.

namespace race {

class TCar;

// 0 standing or reversing, 1 to 6 by the fraction of the top speed.
int GearForSpeed(float speed, double topspeed);

// The effects volume times the engine volume, for other cars fading with
// their distance from the player's car.
float EngineVolume(const TCar& car);

}  // namespace race
