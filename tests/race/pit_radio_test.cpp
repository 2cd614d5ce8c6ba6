// The pit radio: lap times read out from the shipped voice samples, and
// calls played one sample after another on the real radio channel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/app_state.hpp"
#include "core/resources.hpp"
#include "platform/audio.hpp"
#include "race/pit_radio.hpp"
#include "support/log.hpp"

namespace race {
namespace {

// Checks that lap times and warnings become the right sequence of voice samples, and that the
// radio channel plays them one by one. The fixture loads the shipped samples into the shared
// resources and remembers a name for each, so the queue can be read back as text. RadioTime and
// RadioFuelLow only fill the queue; UpdateRadio, called over and over, starts the next sample when
// the channel is free. One test reads the queue alone, and the other plays it in real time on a
// dummy audio output.
std::string VoiceFile(const std::string& name) {
    return std::string(KORVANTA_SOURCE_DIR) + "/data/Media/Sounds/Voice/" + name + ".ogg";
}

class PitRadioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        core::Resources& r = core::Res();
        // Numbers up to 20 have a sample each. Larger ones are spoken as a ten and a unit, so 23
        // is "20 3".
        for (int n = 0; n <= 20; ++n) r.SndVoice[static_cast<std::size_t>(n)] = Load(std::to_string(n));
        r.SndVoice30 = Load("30");
        r.SndVoice40 = Load("40");
        r.SndVoice50 = Load("50");
        r.SndVoice60 = Load("60");
        r.SndVoiceMin = Load("min");
        r.SndVoiceMins = Load("mins");
        r.SndVoiceSecs1 = Load("secs");
        r.SndVoicePoint = Load("point");
        r.SndVoiceStatic = Load("Static");
        r.SndVoiceFuellow = Load("fuellow");
        core::Options().radio = 1;
        CreateRadioQueue();
        // The log sink holds a pointer to this fixture, so logging has to be switched off in
        // TearDown before the fixture is gone.
        support::SetLogging(1, [this](const std::string& line) { log_ += line; });
    }
    void TearDown() override {
        support::SetLogging(0);
        // The queue is replaced first so that it no longer refers to samples when the resources
        // are dropped.
        CreateRadioQueue();
        core::Res() = core::Resources{};
    }

    platform::SoundRef Load(const std::string& name) {
        platform::SoundRef sound = platform::LoadSound(VoiceFile(name));
        EXPECT_TRUE(sound) << "missing voice sample " << name;
        // The address serves only as a key. It stays unique because the shared resources hold
        // every sample until TearDown.
        names_[sound.get()] = name;
        return sound;
    }
    std::string Queued() {
        std::string spoken;
        // Reads the queue without taking anything out, so a test can look at it and still play it
        // afterwards.
        for (const platform::SoundRef& sound : race::PitRadio().RadioQueue) {
            spoken += (spoken.empty() ? "" : " ") + names_[sound.get()];
        }
        return spoken;
    }

    std::map<const platform::Sound*, std::string> names_;
    std::string log_;
};

TEST_F(PitRadioTest, LapTimesAreReadOutSampleBySample) {
    // Worked through, 83456 ms is 1 minute, 23 seconds and 456 thousandths, and the thousandths
    // are read digit by digit with their zeros. Below a minute the minutes are left out, while
    // zero seconds are spoken. Sixty minutes is the most that can be said, so 61 minutes, 3660000
    // ms, queues nothing.
    const std::pair<int, const char*> cases[] = {
        {83456, "Static 1 min 20 3 point 4 5 6 secs Static"},
        {59999, "Static 50 9 point 9 9 9 secs Static"},
        {60000, "Static 1 min 0 point 0 0 0 secs Static"},
        {125007, "Static 2 mins 5 point 0 0 7 secs Static"},
        {725000, "Static 12 mins 5 point 0 0 0 secs Static"},
        {3599999, "Static 50 9 mins 50 9 point 9 9 9 secs Static"},
        {3600045, "Static 60 mins 0 point 0 4 5 secs Static"},
        {3660000, ""},
    };
    for (const auto& [ms, spoken] : cases) {
        CreateRadioQueue();
        RadioTime(ms);
        EXPECT_EQ(Queued(), spoken) << ms;
    }
    EXPECT_NE(log_.find("RadioTime:83456"), std::string::npos);
    EXPECT_NE(log_.find("Mins:1"), std::string::npos);
    EXPECT_NE(log_.find("Secs:23"), std::string::npos);
    EXPECT_NE(log_.find("RadioTime:3660000"), std::string::npos) << "a lap too long to speak is logged";

    core::Options().radio = 0;
    CreateRadioQueue();
    // Emptied so that the last check proves a switched-off radio writes no log line either.
    log_.clear();
    RadioTime(83456);
    RadioFuelLow();
    EXPECT_EQ(Queued(), "") << "radio off";
    EXPECT_EQ(log_, "");
}

// Two calls back to back on the software mixer: each sample starts only once
// the one before it has ended. Needs SDL's dummy audio output.
TEST_F(PitRadioTest, CallsPlayInOrderEachSampleAfterTheLast) {
    // SDL reads this variable when the audio output is opened, so it must be set before the driver
    // is chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!platform::SetAudioDriver(platform::kSoftwareMixerDriver)) {
        GTEST_SKIP() << "no audio output on this machine: " << SDL_GetError();
    }
    core::App().RadioChannel = platform::AllocChannel();
    RadioFuelLow();
    RadioTime(1007);
    // Each call brings its own static at both ends, so two of them meet where the calls join.
    const std::string expected = "Static fuellow Static Static 1 point 0 0 7 secs Static";
    ASSERT_EQ(Queued(), expected);
    std::string played;
    Uint32 started = 0;
    double lastLength = 0;
    // Keeps a stalled channel from hanging the test. If the time runs out, the text played so far
    // is too short and the final comparison fails.
    const Uint32 deadline = SDL_GetTicks() + 15000;
    while (!race::PitRadio().RadioQueue.empty() && SDL_GetTicks() < deadline) {
        // Taken before the update, because UpdateRadio removes the front sample when it starts it.
        // A shorter queue is the sign that this one has begun.
        const platform::SoundRef next = race::PitRadio().RadioQueue.front();
        const std::size_t waiting = race::PitRadio().RadioQueue.size();
        UpdateRadio();
        if (race::PitRadio().RadioQueue.size() < waiting) {
            const Uint32 now = SDL_GetTicks();
            if (!played.empty()) {
                // The output thread plays in blocks: allow a little slack.
                EXPECT_GE(now - started, lastLength * 1000 * 0.8) << names_[next.get()] << " cut in early";
            }
            EXPECT_TRUE(platform::ChannelPlaying(core::App().RadioChannel));
            played += (played.empty() ? "" : " ") + names_[next.get()];
            started = now;
            // Frames divided by the rate give seconds, while the ticks are milliseconds, hence the
            // factor of 1000 in the check above.
            lastLength = double(next->Frames()) / next->Rate();
        }
        SDL_Delay(2);
    }
    EXPECT_EQ(played, expected);
    // The queue is empty as soon as the last sample starts, so that sample may still be sounding
    // here.
    platform::StopChannel(core::App().RadioChannel);
    core::App().RadioChannel.reset();
}

}  // namespace
}  // namespace race
