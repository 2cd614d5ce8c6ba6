// Our own mixer: every channel is resampled by its rate, scaled by its
// volume and added into SDL's audio output on SDL's audio thread.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/audio_driver.hpp"

namespace platform::detail {

namespace {

constexpr int kOutputRate = 44100;

class MixerChannel;

class Mixer final : public AudioDriver {
  public:
    bool Start();
    const char* Name() const override { return kSoftwareMixerDriver; }
    ChannelRef NewChannel() override;
    std::string Output() const override { return output_; }

    // Guards channel state shared with the audio thread.
    void Lock() const { SDL_LockAudioDevice(device_); }
    void Unlock() const { SDL_UnlockAudioDevice(device_); }
    int OutputRate() const { return rate_; }

  private:
    static void Callback(void* self, Uint8* stream, int length);
    void Mix(float* out, int frames);

    SDL_AudioDeviceID device_ = 0;
    int rate_ = kOutputRate;
    std::string output_;
    std::vector<std::weak_ptr<MixerChannel>> channels_;
};

class MixerChannel final : public Channel {
  public:
    explicit MixerChannel(Mixer& mixer) : mixer_(mixer) {}

    void Play(const SoundRef& sound, bool paused) override {
        Locked([&] {
            sound_ = sound;
            position_ = 0.0;
            paused_ = paused;
            active_ = sound && sound->Frames() > 0;
        });
    }
    void Pause() override {
        Locked([&] { paused_ = true; });
    }
    void Resume() override {
        Locked([&] { paused_ = false; });
    }
    void Stop() override {
        Locked([&] { active_ = false; });
    }
    void SetVolume(float volume) override {
        Locked([&] { volume_ = volume; });
    }
    void SetRate(float rate) override {
        Locked([&] { rate_ = std::max(rate, 0.0f); });
    }
    bool Playing() const override {
        bool playing = false;
        Locked([&] { playing = active_ && !paused_; });
        return playing;
    }

    // On the audio thread, with the mixer locked.
    void MixInto(float* out, int frames, int output_rate);

  private:
    template <typename Change>
    void Locked(Change change) const {
        mixer_.Lock();
        change();
        mixer_.Unlock();
    }

    Mixer& mixer_;
    SoundRef sound_;
    double position_ = 0.0;  // in frames of the sound
    float volume_ = 1.0f;
    float rate_ = 1.0f;
    bool paused_ = false;
    bool active_ = false;
};

// Linear interpolation between neighbouring frames; a looping sound wraps
// to its start, a single one fades into silence at its end.
void MixerChannel::MixInto(float* out, int frames, int output_rate) {
    if (!active_ || paused_) return;
    const Sound& sound = *sound_;
    const std::int16_t* samples = sound.Samples().data();
    const std::size_t count = sound.Frames();
    const int channels = sound.Channels();
    const double step = double(rate_) * sound.Rate() / output_rate;
    const float gain = volume_ / 32768.0f;
    for (int i = 0; i < frames; ++i) {
        const std::size_t index = std::size_t(position_);
        const float fraction = float(position_ - double(index));
        std::size_t next = index + 1;
        if (next >= count) next = sound.Loops() ? 0 : index;
        for (int side = 0; side < 2; ++side) {
            const int source = channels == 2 ? side : 0;
            const float a = samples[index * channels + source], b = samples[next * channels + source];
            out[i * 2 + side] += (a + (b - a) * fraction) * gain;
        }
        position_ += step;
        if (position_ >= double(count)) {
            if (!sound.Loops()) {
                active_ = false;
                return;
            }
            position_ = std::fmod(position_, double(count));
        }
    }
}

// Reason text for a failed start: SDL's words, with what ALSA said.
std::string Failure(const std::string& what) {
    const std::string alsa = TakeAlsaMessage();
    std::string text = what + ": " + SDL_GetError();
    return alsa.empty() ? text : text + " (ALSA: " + alsa + ")";
}

bool Mixer::Start() {
    TakeAlsaMessage();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SetDriverProblem(kSoftwareMixerDriver, Failure("SDL's audio does not start"));
        return false;
    }
    SDL_AudioSpec wanted{}, obtained{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = Callback;
    wanted.userdata = this;
    const char* output = SDL_GetCurrentAudioDriver();
    output_ = output != nullptr ? output : "";
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SetDriverProblem(kSoftwareMixerDriver, Failure("SDL's " + output_ + " output opens no device"));
        return false;
    }
    TakeAlsaMessage();
    SetDriverProblem(kSoftwareMixerDriver, "");
    rate_ = obtained.freq;
    SDL_PauseAudioDevice(device_, 0);
    // The audio thread must stop before the program's objects go away.
    static Mixer* started = this;
    std::atexit([] { SDL_CloseAudioDevice(started->device_); });
    return true;
}

ChannelRef Mixer::NewChannel() {
    auto channel = std::make_shared<MixerChannel>(*this);
    Lock();
    std::erase_if(channels_, [](const std::weak_ptr<MixerChannel>& weak) { return weak.expired(); });
    channels_.push_back(channel);
    Unlock();
    return channel;
}

void Mixer::Callback(void* self, Uint8* stream, int length) {
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = length / int(sizeof(float) * 2);
    std::fill(out, out + frames * 2, 0.0f);
    static_cast<Mixer*>(self)->Mix(out, frames);
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Runs on the audio thread with the device locked by SDL.
void Mixer::Mix(float* out, int frames) {
    for (const std::weak_ptr<MixerChannel>& weak : channels_)
        if (std::shared_ptr<MixerChannel> channel = weak.lock()) channel->MixInto(out, frames, rate_);
}

}  // namespace

AudioDriver* SoftwareMixerDriver() {
    // Kept for the life of the program: the audio thread refers to it.
    static Mixer* mixer = [] {
        QuietAudioLibraries();
        auto* made = new Mixer;
        if (made->Start()) return made;
        delete made;
        return static_cast<Mixer*>(nullptr);
    }();
    return mixer;
}

}  // namespace platform::detail
