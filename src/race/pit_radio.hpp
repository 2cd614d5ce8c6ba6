#pragma once
// The pit crew's voice: calls made of short samples, queued and played one
// after another on the radio channel.
#include <deque>

#include "platform/audio.hpp"

namespace race {

struct PitRadioState {
    std::deque<platform::SoundRef> RadioQueue;
};

PitRadioState& PitRadio();

// The start-up's empty queue; a session's end empties it the same way.
void CreateRadioQueue();

// Plays the next queued sample once the channel has fallen silent.
void UpdateRadio();

// Queues the spoken lap time, when the radio option is on.
void RadioTime(int ms);

// Queues the low-fuel warning, when the radio option is on.
void RadioFuelLow();

}  // namespace race
