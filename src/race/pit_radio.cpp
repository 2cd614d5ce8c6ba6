/*
 * Turns lap times and fuel warnings into short samples in one shared queue. RadioTime and
 * RadioFuelLow append a whole call at once, with static at both ends, and UpdateRadio takes off
 * one sample at a time when the channel is silent. It therefore has to be called repeatedly for a
 * call to be heard to its end, and calls that overlap play one behind the other.
 */
#include "race/pit_radio.hpp"

#include <string>

#include "core/app_state.hpp"
#include "core/format.hpp"
#include "core/resources.hpp"
#include "support/log.hpp"

namespace race {

namespace {

constexpr float kRadioVolume = 0.35f;
constexpr int kLongestSpokenMinutes = 60;

void Queue(const platform::SoundRef& sound) {
    PitRadio().RadioQueue.push_back(sound);
}

// Twenty is the last of the single samples. The default serves 60, which a lap of 60 minutes asks
// for.
const platform::SoundRef& TensSample(int tens) {
    const core::Resources& r = core::Res();
    switch (tens) {
        case 2:
            return r.SndVoice[20];
        case 3:
            return r.SndVoice30;
        case 4:
            return r.SndVoice40;
        case 5:
            return r.SndVoice50;
        default:
            return r.SndVoice60;
    }
}

// 0 to 20 have a sample each; 21 to 59 are read as tens and units.
void QueueNumber(int number) {
    const core::Resources& r = core::Res();
    if (number <= 20) {
        Queue(r.SndVoice[static_cast<std::size_t>(number)]);
        return;
    }
    Queue(TensSample(number / 10));
    // 47 is read as forty and seven, while 40 stops after the tens instead of adding a zero.
    if (number % 10 != 0) Queue(r.SndVoice[static_cast<std::size_t>(number % 10)]);
}

void QueueMinutes(int minutes) {
    const core::Resources& r = core::Res();
    // A lap under a minute starts straight with its seconds.
    if (minutes == 0) return;
    QueueNumber(minutes);
    Queue(minutes == 1 ? r.SndVoiceMin : r.SndVoiceMins);
}

void QueueThousandths(int thousandths) {
    // Leading zeros are kept, as these digits follow the point: 45 is read as 0, 4, 5.
    const int digits[] = {thousandths / 100, thousandths / 10 % 10, thousandths % 10};
    for (int digit : digits) {
        support::LogMessage(std::to_string(digit));
        Queue(core::Res().SndVoice[static_cast<std::size_t>(digit)]);
    }
}

}  // namespace

PitRadioState& PitRadio() {
    static PitRadioState state;
    return state;
}

void CreateRadioQueue() {
    PitRadio().RadioQueue.clear();
}

void UpdateRadio() {
    std::deque<platform::SoundRef>& queue = PitRadio().RadioQueue;
    const core::AppState& app = core::App();
    if (queue.empty() || !app.RadioChannel || platform::ChannelPlaying(app.RadioChannel)) return;
    // Copied before the pop, which destroys the queue's own element.
    const platform::SoundRef sound = queue.front();
    queue.pop_front();
    // A sample the start-up could not load is skipped; the call goes on.
    if (!sound) return;
    platform::SetChannelVolume(app.RadioChannel, kRadioVolume * core::Options().volfx);
    platform::SetChannelRate(app.RadioChannel, 1.0f);
    platform::PlaySound(sound, app.RadioChannel);
}

void RadioTime(int ms) {
    if (core::Options().radio == 0) return;
    support::LogMessage("RadioTime:" + std::to_string(ms) + " " + core::FormatTime(ms, 0));
    // 83045 splits into 1 minute, 23 seconds and 45 thousandths.
    const int minutes = ms / 1000 / 60;
    const int seconds = ms % 60000 / 1000;
    const int thousandths = ms % 1000;
    support::LogMessage("Mins:" + std::to_string(minutes));
    support::LogMessage("Secs:" + std::to_string(seconds));
    // Checked before anything is queued, so no partial call is left behind and no negative number
    // indexes the samples.
    if (ms < 0 || minutes > kLongestSpokenMinutes) {
        support::LogMessage("RadioTime: too long to read out");
        return;
    }
    const core::Resources& r = core::Res();
    Queue(r.SndVoiceStatic);
    QueueMinutes(minutes);
    QueueNumber(seconds);
    Queue(r.SndVoicePoint);
    QueueThousandths(thousandths);
    Queue(r.SndVoiceSecs1);
    Queue(r.SndVoiceStatic);
}

void RadioFuelLow() {
    if (core::Options().radio == 0) return;
    const core::Resources& r = core::Res();
    Queue(r.SndVoiceStatic);
    Queue(r.SndVoiceFuellow);
    Queue(r.SndVoiceStatic);
}

}  // namespace race
