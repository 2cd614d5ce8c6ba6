#pragma once
// Crash and pit sounds of the cars on the shared effects channel.
#include "platform/audio.hpp"

namespace race {

class TCar;

// The player's own car always gets the channel at full effects volume;
// another car only when the channel is free, fainter with distance
// (loudness is the volume at one pixel, at most 0.9).
void PlayCarEffect(const TCar& car, bool playersCar, const platform::SoundRef& sound, float loudness);

}  // namespace race
