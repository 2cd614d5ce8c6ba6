/*
 * Measures what the software mixer really produces, by letting SDL write the mixed sound to a file
 * and taking it apart into stretches of sound. One tone is played plainly and once more with
 * changed volume and rate, and the two stretches are compared by length, peak and pitch. A second
 * test uses SDL's dummy driver and checks only the channel's playing state through looping, pause
 * and replacement.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "common/temp_folder.hpp"
#include "platform/audio.hpp"

using namespace platform;

namespace {

const std::string kTone = KORVANTA_SOURCE_DIR "/tests/platform/audio_tone.ogg";

// Start and length count stereo frames, not single samples.
struct Burst {
    std::size_t start = 0, length = 0;
    float peak = 0;
    int crossings = 0;  // sign changes
};

// Runs of sound in the left channel, separated by stretches of silence.
std::vector<Burst> FindBursts(const std::vector<float>& stereo) {
    std::vector<Burst> bursts;
    const std::size_t frames = stereo.size() / 2;
    // Starts above the limit of 50 so that the first audible frame opens a burst; otherwise back()
    // would be called on an empty list.
    std::size_t quiet = 1000;
    for (std::size_t i = 0; i < frames; ++i) {
        const float sample = stereo[i * 2];
        if (std::fabs(sample) < 1e-4f) {
            ++quiet;
            continue;
        }
        // A tone passes near zero at each sign change, so up to 50 quiet frames still belong to
        // the same burst.
        if (quiet > 50) bursts.push_back({i, 0, 0, 0});
        Burst& burst = bursts.back();
        // Compares with the last audible frame, skipping the quiet ones between. At i = 10 with
        // quiet = 2, frames 8 and 9 were quiet and the index gives frame 7.
        if (quiet <= 50 && (stereo[(i - quiet - 1) * 2] < 0) != (sample < 0)) ++burst.crossings;
        // Reaches to the latest audible frame, so the silence after a burst is not counted.
        burst.length = i + 1 - burst.start;
        burst.peak = std::fmax(burst.peak, std::fabs(sample));
        quiet = 0;
    }
    return bursts;
}

void WaitUntilSilent(const ChannelRef& channel) {
    // Gives up after 400 waits of 5 ms, about two seconds, so a sound that never ends cannot hang
    // the test.
    for (int i = 0; i < 400 && ChannelPlaying(channel); ++i) SDL_Delay(5);
    SDL_Delay(150);  // a stretch of silence between the two
}

// SDL's disk driver writes what the mixer produced into a file, so the
// mixer's output can be measured.
TEST(SoftwareMixer, VolumeScalesAndRateSpeedsTheSound) {
    TempFolder folder;
    const std::string output = folder / "mixed.raw";
    // Both variables must be set before the driver is opened, since SDL reads them then.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    ASSERT_TRUE(SetAudioDriver(kSoftwareMixerDriver)) << SDL_GetError();
    EXPECT_EQ(AudioDriverName(), kSoftwareMixerDriver);
    const SoundRef tone = LoadSound(kTone);
    ASSERT_TRUE(tone);

    const ChannelRef channel = AllocChannel();
    PlaySound(tone, channel);
    EXPECT_TRUE(ChannelPlaying(channel));
    WaitUntilSilent(channel);
    EXPECT_FALSE(ChannelPlaying(channel));

    // Cueing first lets volume and rate be set before any sound comes out, so the whole second
    // burst has them.
    CueSound(tone, channel);
    EXPECT_FALSE(ChannelPlaying(channel));  // cued sounds wait
    SetChannelVolume(channel, 0.5f);
    SetChannelRate(channel, 1.5f);
    ResumeChannel(channel);
    EXPECT_TRUE(ChannelPlaying(channel));
    WaitUntilSilent(channel);

    std::ifstream in(output, std::ios::binary);
    std::vector<float> samples;
    for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
    const std::vector<Burst> bursts = FindBursts(samples);
    ASSERT_EQ(bursts.size(), 2u);
    // 5512 frames at 22050 Hz played at 44100 Hz: 11025 frames at rate 1,
    // two thirds of that at 1.5.
    EXPECT_NEAR(double(bursts[0].length), 11025, 6);
    // 11025 / 1.5 = 7350.
    EXPECT_NEAR(double(bursts[1].length), 7350, 6);
    EXPECT_NEAR(bursts[0].peak, 0.5, 0.03);
    EXPECT_NEAR(bursts[1].peak, 0.25, 0.02);
    // A wave changes sign twice per cycle, hence the halving; dividing by the length in seconds
    // gives Hz. About 220 changes in 0.25 s come to roughly 441 Hz, and rate 1.5 raises that to
    // 661.5.
    const double pitch0 = bursts[0].crossings / 2.0 / (bursts[0].length / 44100.0);
    const double pitch1 = bursts[1].crossings / 2.0 / (bursts[1].length / 44100.0);
    EXPECT_NEAR(pitch0, 441, 10);
    EXPECT_NEAR(pitch1, 661.5, 12);
}

TEST(SoftwareMixer, LoopingSoundsPlayUntilStoppedAndPauseHolds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(SetAudioDriver(kSoftwareMixerDriver)) << SDL_GetError();
    const ChannelRef channel = PlaySound(LoadSound(kTone, SOUND_LOOP));
    SDL_Delay(400);  // longer than the sound
    EXPECT_TRUE(ChannelPlaying(channel));
    PauseChannel(channel);
    EXPECT_FALSE(ChannelPlaying(channel));
    ResumeChannel(channel);
    EXPECT_TRUE(ChannelPlaying(channel));
    // If the loop survived this call, the wait would run out with the channel still playing and
    // the last check would fail.
    PlaySound(LoadSound(kTone), channel);  // replaces the looping sound
    WaitUntilSilent(channel);
    EXPECT_FALSE(ChannelPlaying(channel));
}

}  // namespace
