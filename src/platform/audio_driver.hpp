#pragma once
// Internal to the platform: what an audio driver offers.
#include <string>

#include "platform/audio.hpp"

namespace platform::detail {

class AudioDriver {
  public:
    virtual ~AudioDriver() = default;
    virtual const char* Name() const = 0;
    virtual ChannelRef NewChannel() = 0;
};

// Each starts its driver on first use and keeps it for the life of the
// program; nullptr when it cannot start.
AudioDriver* OpenALDriver();
AudioDriver* SoftwareMixerDriver();
bool OpenALLibraryAvailable();
bool OpenALDriverStarted();
// Deletes an OpenAL buffer of a sound that goes away.
void ReleaseSoundBuffer(unsigned buffer);

}  // namespace platform::detail
