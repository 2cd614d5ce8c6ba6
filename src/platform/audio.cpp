/*
 * Plays sounds through OpenAL or the software mixer, whichever SetAudioDriver last selected for
 * the whole program. Until a selection succeeds, AllocChannel hands out plain Channel objects, so
 * callers still have something to hold. The remaining channel functions forward to the channel and
 * accept a null one.
 */
#include "platform/audio.hpp"

#include "platform/audio_driver.hpp"
#include "platform/stream.hpp"

namespace platform {

namespace {

detail::AudioDriver*& CurrentDriver() {
    static detail::AudioDriver* driver = nullptr;
    return driver;
}

// A sound started without a channel plays to its end even when the caller
// drops the channel it got back.
void KeepUntilFinished(const ChannelRef& channel) {
    // The list is allocated and never freed, so no channel is destroyed by static cleanup at exit.
    static std::vector<ChannelRef>& kept = *new std::vector<ChannelRef>;
    // A count of 1 means that only this list still holds the channel. Finished ones are swept out
    // when the next such sound starts, not when they end.
    std::erase_if(kept, [](const ChannelRef& held) { return held.use_count() == 1 && !held->Playing(); });
    kept.push_back(channel);
}

}  // namespace

Sound::~Sound() {
    detail::ReleaseSoundBuffer(driver_buffer);
}

std::vector<std::string> AudioDrivers() {
    return {"OpenAL", kSoftwareMixerDriver};
}

bool EnableOpenALAudio() {
    return detail::OpenALLibraryAvailable();
}

bool SetAudioDriver(std::string_view name) {
    detail::AudioDriver* driver = nullptr;
    if (name == "OpenAL") driver = detail::OpenALDriver();
    if (name == kSoftwareMixerDriver) driver = detail::SoftwareMixerDriver();
    // An unknown or unavailable driver leaves the current one in place.
    if (driver == nullptr) return false;
    CurrentDriver() = driver;
    return true;
}

std::string AudioDriverName() {
    return CurrentDriver() != nullptr ? CurrentDriver()->Name() : "";
}

std::string AudioDriverOutput() {
    return CurrentDriver() != nullptr ? CurrentDriver()->Output() : "";
}

std::string AudioDriverProblem(std::string_view name) {
    if (name != "OpenAL" && name != kSoftwareMixerDriver) return "no such driver";
    return detail::DriverProblem(name);
}

SoundRef LoadSound(std::string_view path, int flags) {
    auto stream = OpenInput(path);
    if (!stream) return nullptr;
    return DecodeVorbis(stream->Bytes().data(), stream->Size(), (flags & SOUND_LOOP) != 0);
}

ChannelRef AllocChannel() {
    ChannelRef channel = CurrentDriver() != nullptr ? CurrentDriver()->NewChannel() : nullptr;
    return channel ? channel : std::make_shared<Channel>();
}

ChannelRef PlaySound(const SoundRef& sound, ChannelRef channel) {
    // Only a channel made here is kept alive; one passed in remains the caller's to hold.
    if (!channel) {
        channel = AllocChannel();
        if (sound) KeepUntilFinished(channel);
    }
    if (sound) channel->Play(sound, false);
    return channel;
}

ChannelRef CueSound(const SoundRef& sound, ChannelRef channel) {
    // Unlike in PlaySound, a new channel is not kept here, so the caller must hold on to the
    // result.
    if (!channel) channel = AllocChannel();
    if (sound) channel->Play(sound, true);
    return channel;
}

void PauseChannel(const ChannelRef& channel) {
    if (channel) channel->Pause();
}

void ResumeChannel(const ChannelRef& channel) {
    if (channel) channel->Resume();
}

void StopChannel(const ChannelRef& channel) {
    if (channel) channel->Stop();
}

void SetChannelVolume(const ChannelRef& channel, float volume) {
    if (channel) channel->SetVolume(volume);
}

void SetChannelRate(const ChannelRef& channel, float rate) {
    if (channel) channel->SetRate(rate);
}

bool ChannelPlaying(const ChannelRef& channel) {
    return channel && channel->Playing();
}

}  // namespace platform
