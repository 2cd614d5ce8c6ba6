/*
 * Shares one effects channel between the cars: the player's car sets the volume and plays even
 * over a running sound, while another car gives up if the channel is busy.
 */
#include "race/car_sounds.hpp"

#include <algorithm>

#include "core/app_state.hpp"
#include "race/car.hpp"

namespace race {

void PlayCarEffect(const TCar& car, bool playersCar, const platform::SoundRef& sound, float loudness) {
    core::AppState& app = core::App();
    const float volfx = core::Options().volfx;
    if (playersCar) {
        platform::SetChannelVolume(app.FxChannel, volfx);
    } else {
        if (platform::ChannelPlaying(app.FxChannel)) return;
        // With loudness 200, a car 400 away plays at 0.5; nearer than about 222 it is held at 0.9.
        platform::SetChannelVolume(app.FxChannel,
                                   std::min(loudness / car.GetDistanceFromHumanCar(), 0.9f) * volfx);
    }
    if (app.FxChannel) platform::PlaySound(sound, app.FxChannel);
}

}  // namespace race
