#pragma once
// Internal to the platform: what an audio driver offers.
#include <string>
#include <string_view>

#include "platform/audio.hpp"

namespace platform::detail {

class AudioDriver {
  public:
    virtual ~AudioDriver() = default;
    virtual const char* Name() const = 0;
    virtual ChannelRef NewChannel() = 0;
    // Where the sound goes: the device or SDL's output driver.
    virtual std::string Output() const = 0;
};

// Each starts its driver on first use and keeps it for the life of the
// program; nullptr when it cannot start.
AudioDriver* OpenALDriver();
AudioDriver* SoftwareMixerDriver();
bool OpenALLibraryAvailable();
bool OpenALDriverStarted();
// Deletes an OpenAL buffer of a sound that goes away.
void ReleaseSoundBuffer(unsigned buffer);

// Sends ALSA's and OpenAL Soft's error lines away from standard error (see
// audio_quiet.cpp); the drivers call it before they look for a device.
void QuietAudioLibraries();
// The first ALSA line since the last call (the cause; the rest follow from
// it); empty when ALSA said nothing.
std::string TakeAlsaMessage();
// Why a driver could not start, for AudioDriverProblem.
void SetDriverProblem(std::string_view driver, std::string problem);
std::string DriverProblem(std::string_view driver);

}  // namespace platform::detail
