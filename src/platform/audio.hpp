#pragma once
// Sound: Ogg Vorbis sounds played on channels through one of two drivers,
// "OpenAL" (openal-soft, loaded at run time) or our own software mixer over
// SDL's audio output. The output mixes on its own thread; everything here
// is called from the game's thread. With no working driver every channel
// call is a silent no-op.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Sound flags.
enum SoundFlags { SOUND_LOOP = 1 };

// The name of our software mixer.
inline constexpr const char* kSoftwareMixerDriver = "Software Mixer";

// Decoded samples: 16-bit, interleaved when stereo.
class Sound {
  public:
    Sound(std::vector<std::int16_t> samples, int channels, int rate, bool loop)
        : samples_(std::move(samples)), channels_(channels), rate_(rate), loop_(loop) {}
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::vector<std::int16_t>& Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    bool Loops() const { return loop_; }
    std::size_t Frames() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }

    // Driver data attached to the sound (an OpenAL buffer).
    unsigned driver_buffer = 0;

  private:
    std::vector<std::int16_t> samples_;
    int channels_;
    int rate_;
    bool loop_;
};
using SoundRef = std::shared_ptr<Sound>;

// A voice that plays one sound at a time. The base class is the silent
// channel handed out when no driver works.
class Channel {
  public:
    virtual ~Channel() = default;
    // Starts the sound from its beginning, replacing what plays; paused
    // leaves it ready until Resume.
    virtual void Play(const SoundRef&, bool /*paused*/) {}
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void Stop() {}
    virtual void SetVolume(float) {}
    // 1 is the sound's own speed; pitch follows the speed.
    virtual void SetRate(float) {}
    // True while a sound is sounding (not paused, stopped or finished).
    virtual bool Playing() const { return false; }
};
using ChannelRef = std::shared_ptr<Channel>;

// The drivers by name, the preferred first.
std::vector<std::string> AudioDrivers();
// Whether the OpenAL library can be loaded, so the "OpenAL" driver may work.
bool EnableOpenALAudio();
// Makes the named driver the one new channels play through; false (and no
// change) when it cannot start.
bool SetAudioDriver(std::string_view name);
// The current driver's name, empty when none.
std::string AudioDriverName();
// Where the current driver plays: OpenAL's device, or the software mixer's
// SDL output ("alsa", "pulseaudio"); empty when none.
std::string AudioDriverOutput();
// Why the named driver could not start (the libraries' own words in it),
// empty when it started or was never tried. The libraries' error lines go
// here instead of to the terminal.
std::string AudioDriverProblem(std::string_view name);

// An Ogg Vorbis file or embedded file ("incbin::"); SOUND_LOOP makes it
// loop whenever played. nullptr when it cannot be read or decoded.
SoundRef LoadSound(std::string_view path, int flags = 0);
SoundRef DecodeVorbis(const std::uint8_t* bytes, std::size_t size, bool loop);

ChannelRef AllocChannel();
// Plays on the given channel, or on a new one that plays to the sound's end
// even if the caller drops it; returns the channel. A channel given and
// then dropped stops.
ChannelRef PlaySound(const SoundRef& sound, ChannelRef channel = nullptr);
// Like PlaySound but paused, to be started with ResumeChannel.
ChannelRef CueSound(const SoundRef& sound, ChannelRef channel = nullptr);
void PauseChannel(const ChannelRef& channel);
void ResumeChannel(const ChannelRef& channel);
void StopChannel(const ChannelRef& channel);
void SetChannelVolume(const ChannelRef& channel, float volume);
void SetChannelRate(const ChannelRef& channel, float rate);
bool ChannelPlaying(const ChannelRef& channel);

}  // namespace platform
