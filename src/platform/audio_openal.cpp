// The OpenAL driver. The library is opened at run time, so the game starts
// (and falls back to the software mixer) where it is missing.
#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/audio_driver.hpp"

namespace platform::detail {

namespace {

// The OpenAL entry points the driver calls.
struct OpenALApi {
    ALCdevice* (*alcOpenDevice)(const ALCchar*);
    ALCboolean (*alcCloseDevice)(ALCdevice*);
    ALCcontext* (*alcCreateContext)(ALCdevice*, const ALCint*);
    void (*alcDestroyContext)(ALCcontext*);
    ALCboolean (*alcMakeContextCurrent)(ALCcontext*);
    const ALCchar* (*alcGetString)(ALCdevice*, ALCenum);
    void (*alGenSources)(ALsizei, ALuint*);
    void (*alDeleteSources)(ALsizei, const ALuint*);
    void (*alGenBuffers)(ALsizei, ALuint*);
    void (*alDeleteBuffers)(ALsizei, const ALuint*);
    void (*alBufferData)(ALuint, ALenum, const ALvoid*, ALsizei, ALsizei);
    void (*alSourcei)(ALuint, ALenum, ALint);
    void (*alSourcef)(ALuint, ALenum, ALfloat);
    void (*alGetSourcei)(ALuint, ALenum, ALint*);
    void (*alSourcePlay)(ALuint);
    void (*alSourcePause)(ALuint);
    void (*alSourceStop)(ALuint);
    void (*alSourceRewind)(ALuint);
    ALenum (*alGetError)();
};

// Opened on the first call and kept, a failure included, so a missing library is not looked for
// again. Nothing closes it, since the pointers in OpenALApi point into it.
void* Library() {
    static void* library = dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
    return library;
}

// Function is deduced from the member passed in, so the cast gives the pointer that member's own
// signature. dlsym checks no types: the name must belong to the same function as the member.
template <typename Function>
bool Resolve(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(Library(), name));
    return function != nullptr;
}

// Stops at the first name that is missing and leaves the later pointers null, so an api that
// failed here must not be called. A new entry point needs both a member in OpenALApi and a line
// here.
bool LoadApi(OpenALApi& api) {
    if (Library() == nullptr) return false;
    return Resolve(api.alcOpenDevice, "alcOpenDevice") && Resolve(api.alcCloseDevice, "alcCloseDevice") &&
           Resolve(api.alcCreateContext, "alcCreateContext") &&
           Resolve(api.alcDestroyContext, "alcDestroyContext") &&
           Resolve(api.alcMakeContextCurrent, "alcMakeContextCurrent") &&
           Resolve(api.alcGetString, "alcGetString") && Resolve(api.alGenSources, "alGenSources") &&
           Resolve(api.alDeleteSources, "alDeleteSources") &&
           Resolve(api.alDeleteBuffers, "alDeleteBuffers") && Resolve(api.alGenBuffers, "alGenBuffers") &&
           Resolve(api.alBufferData, "alBufferData") && Resolve(api.alSourcei, "alSourcei") &&
           Resolve(api.alSourcef, "alSourcef") && Resolve(api.alGetSourcei, "alGetSourcei") &&
           Resolve(api.alSourcePlay, "alSourcePlay") && Resolve(api.alSourcePause, "alSourcePause") &&
           Resolve(api.alSourceStop, "alSourceStop") && Resolve(api.alSourceRewind, "alSourceRewind") &&
           Resolve(api.alGetError, "alGetError");
}

// Start must succeed before NewChannel or BufferOf is called, as both go through the pointers it
// fills in and need its current context.
class OpenAL final : public AudioDriver {
  public:
    bool Start();
    const char* Name() const override { return "OpenAL"; }
    ChannelRef NewChannel() override;
    std::string Output() const override { return device_name_; }

    // The sound's buffer, made on first use.
    ALuint BufferOf(Sound& sound);

    OpenALApi api{};

  private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::string device_name_;
};

// Owns one OpenAL source for its whole life. The source's own state says whether it plays; cued_
// adds the one thing OpenAL does not tell, that a sound in AL_INITIAL waits for Resume.
class OpenALChannel final : public Channel {
  public:
    // Both references point into the driver, so it must outlive its channels; OpenALDriver never
    // deletes a driver that started.
    OpenALChannel(OpenAL& driver, ALuint source) : al_(driver.api), driver_(driver), source_(source) {}
    // Sources are few (a few hundred), and every car of every session takes
    // channels, so each goes back when its channel does.
    ~OpenALChannel() override {
        // This runs before sound_ is destroyed, so the source has let go of the buffer by the time
        // the last reference to the sound may vanish.
        Detach();
        al_.alDeleteSources(1, &source_);
    }

    void Play(const SoundRef& sound, bool paused) override {
        // The old sound's buffer leaves the source before the sound may go.
        Detach();
        sound_ = sound;
        // Without a sound, or with one of no frames, the channel stays stopped and holds no
        // buffer.
        if (!sound || sound->Frames() == 0) return;
        al_.alSourcei(source_, AL_BUFFER, ALint(driver_.BufferOf(*sound)));
        al_.alSourcei(source_, AL_LOOPING, sound->Loops() ? AL_TRUE : AL_FALSE);
        // Detach leaves a source that has played in AL_STOPPED. Rewinding brings it to AL_INITIAL,
        // the state in which Resume looks for a cued sound; without it a cue on a used channel
        // would never start.
        al_.alSourceRewind(source_);
        cued_ = paused;
        if (!paused) al_.alSourcePlay(source_);
    }
    void Pause() override {
        if (State() == AL_PLAYING) al_.alSourcePause(source_);
    }
    // A cued sound sits in its initial state until it is resumed.
    void Resume() override {
        const ALint state = State();
        // A sound that ended or was stopped while playing is in AL_STOPPED, so Resume does not
        // start it again.
        if (state == AL_PAUSED || (state == AL_INITIAL && cued_)) al_.alSourcePlay(source_);
        cued_ = false;
    }
    void Stop() override {
        al_.alSourceStop(source_);
        // Stopping a source in AL_INITIAL leaves it there, so only clearing the flag keeps a later
        // Resume from starting a cued sound that was stopped.
        cued_ = false;
    }
    // OpenAL refuses a negative gain and would keep the old one; here -0.5 becomes 0, which is
    // silence.
    void SetVolume(float volume) override { al_.alSourcef(source_, AL_GAIN, std::max(volume, 0.0f)); }
    // OpenAL takes no pitch of 0 or below.
    void SetRate(float rate) override { al_.alSourcef(source_, AL_PITCH, std::max(rate, 0.01f)); }
    bool Playing() const override { return State() == AL_PLAYING; }

  private:
    // The stop comes first because OpenAL does not let the buffer of a playing or paused source be
    // changed. Buffer 0 means none.
    void Detach() {
        al_.alSourceStop(source_);
        al_.alSourcei(source_, AL_BUFFER, 0);
    }

    ALint State() const {
        // If the query fails and writes nothing, the channel counts as stopped.
        ALint state = AL_STOPPED;
        al_.alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state;
    }

    const OpenALApi& al_;
    OpenAL& driver_;
    ALuint source_;
    SoundRef sound_;  // the buffer's sound stays while the source uses it
    bool cued_ = false;
};

// Reason text for a failed start, with what ALSA said meanwhile.
std::string Failure(const std::string& what) {
    // Taking the message also clears it, so it is reported once.
    const std::string alsa = TakeAlsaMessage();
    return alsa.empty() ? what : what + " (ALSA: " + alsa + ")";
}

// Each failure path stores its reason for AudioDriverProblem and undoes what was opened. The
// caller then deletes the object, and its exit handler is registered only on success.
bool OpenAL::Start() {
    if (Library() == nullptr) {
        SetDriverProblem("OpenAL", "libopenal.so.1 is not installed");
        return false;
    }
    if (!LoadApi(api)) {
        SetDriverProblem("OpenAL", "libopenal.so.1 lacks an entry point");
        return false;
    }
    // Drops ALSA lines from earlier probing, so that Failure reports only what this attempt
    // caused.
    TakeAlsaMessage();
    device_ = api.alcOpenDevice(nullptr);
    if (device_ == nullptr) {
        SetDriverProblem("OpenAL", Failure("no playback device opens"));
        return false;
    }
    context_ = api.alcCreateContext(device_, nullptr);
    if (context_ == nullptr || !api.alcMakeContextCurrent(context_)) {
        // The context goes before its device, as OpenAL does not close a device that still has
        // contexts.
        if (context_ != nullptr) api.alcDestroyContext(context_);
        api.alcCloseDevice(device_);
        SetDriverProblem("OpenAL", Failure("no context on the playback device"));
        return false;
    }
    // ALSA may complain about some devices before one opens. After a success those lines, and any
    // stored problem, no longer matter.
    TakeAlsaMessage();
    SetDriverProblem("OpenAL", "");
    if (const ALCchar* name = api.alcGetString(device_, ALC_DEVICE_SPECIFIER)) device_name_ = name;
    // The mixing thread must stop before the program's objects go away.
    static OpenAL* started = this;
    // atexit takes a plain function, so the lambda cannot capture and reaches the driver through
    // the static pointer. The context is made not current first, since a current one cannot be
    // destroyed.
    std::atexit([] {
        started->api.alcMakeContextCurrent(nullptr);
        started->api.alcDestroyContext(started->context_);
        started->api.alcCloseDevice(started->device_);
    });
    return true;
}

// Gives nullptr when OpenAL has no source left.
ChannelRef OpenAL::NewChannel() {
    ALuint source = 0;
    // OpenAL keeps an error until it is read. Reading it here clears an older one, so the check
    // below sees only the result of alGenSources.
    api.alGetError();
    api.alGenSources(1, &source);
    if (api.alGetError() != AL_NO_ERROR) return nullptr;
    return std::make_shared<OpenALChannel>(*this, source);
}

// The name is stored in the sound, where 0 means not made yet, so all channels playing that sound
// share one buffer and the samples are uploaded once.
ALuint OpenAL::BufferOf(Sound& sound) {
    if (sound.driver_buffer != 0) return sound.driver_buffer;
    ALuint buffer = 0;
    api.alGenBuffers(1, &buffer);
    const ALenum format = sound.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes, two per sample, and Samples() already counts both sides of a stereo
    // sound: one second at 44100 Hz in stereo is 88200 samples and 176400 bytes.
    api.alBufferData(buffer, format, sound.Samples().data(), ALsizei(sound.Samples().size() * 2),
                     sound.Rate());
    sound.driver_buffer = buffer;
    return buffer;
}

}  // namespace

void ReleaseSoundBuffer(unsigned buffer) {
    // Asks whether the driver runs before calling OpenALDriver, which would otherwise start it
    // just to delete a buffer.
    if (buffer != 0 && OpenALDriverStarted()) {
        const ALuint name = buffer;
        static_cast<OpenAL*>(OpenALDriver())->api.alDeleteBuffers(1, &name);
    }
}

// Loads the library but opens no device, so the driver may still fail to start after this returns
// true.
bool OpenALLibraryAvailable() {
    return Library() != nullptr;
}

namespace {

// Kept apart from OpenALDriver so that OpenALDriverStarted can look at the pointer without
// starting anything. It returns a reference because OpenALDriver fills the pointer in through it.
OpenAL*& StartedDriver() {
    static OpenAL* driver = nullptr;
    return driver;
}

}  // namespace

bool OpenALDriverStarted() {
    return StartedDriver() != nullptr;
}

// The first call decides: the static keeps a failure as well as a success, so a driver that did
// not start is not tried again.
AudioDriver* OpenALDriver() {
    // Kept for the life of the program: OpenAL's thread refers to it.
    static const bool started = [] {
        QuietAudioLibraries();
        auto* made = new OpenAL;
        if (made->Start()) {
            // Set only after Start succeeds, so OpenALDriverStarted never reports a driver that is
            // half made or about to be deleted.
            StartedDriver() = made;
            return true;
        }
        delete made;
        return false;
    }();
    return started ? StartedDriver() : nullptr;
}

}  // namespace platform::detail
