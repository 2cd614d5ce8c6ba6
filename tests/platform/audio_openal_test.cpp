#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/audio.hpp"

using namespace platform;

namespace {

const std::string kTone = KORVANTA_SOURCE_DIR "/tests/platform/audio_tone.ogg";

// openal-soft's null back end plays in real time without a sound device.
TEST(OpenALDriver, ChannelsPlayPauseResumeAndFinish) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(EnableOpenALAudio());
    ASSERT_TRUE(SetAudioDriver("OpenAL"));
    EXPECT_EQ(AudioDriverName(), "OpenAL");
    EXPECT_EQ(AudioDrivers().front(), "OpenAL");
    const SoundRef tone = LoadSound(kTone);
    ASSERT_TRUE(tone);

    const ChannelRef channel = PlaySound(tone);
    EXPECT_TRUE(ChannelPlaying(channel));
    PauseChannel(channel);
    EXPECT_FALSE(ChannelPlaying(channel));
    ResumeChannel(channel);
    SetChannelRate(channel, 1.5f);
    SetChannelVolume(channel, 0.3f);
    EXPECT_TRUE(ChannelPlaying(channel));
    StopChannel(channel);
    EXPECT_FALSE(ChannelPlaying(channel));

    CueSound(tone, channel);
    EXPECT_FALSE(ChannelPlaying(channel));
    ResumeChannel(channel);
    EXPECT_TRUE(ChannelPlaying(channel));
    for (int i = 0; i < 200 && ChannelPlaying(channel); ++i) SDL_Delay(5);
    EXPECT_FALSE(ChannelPlaying(channel));  // a quarter second at 1.5 is long over

    const ChannelRef looping = PlaySound(LoadSound(kTone, SOUND_LOOP));
    SDL_Delay(400);
    EXPECT_TRUE(ChannelPlaying(looping));
    StopChannel(looping);
}

// Every car of every session takes channels; OpenAL has a few hundred
// voices, so dropped channels must give theirs back.
TEST(OpenALDriver, DroppedChannelsGiveTheirVoicesBack) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(SetAudioDriver("OpenAL"));
    const SoundRef tone = LoadSound(kTone);
    for (int i = 0; i < 600; ++i) PlaySound(tone, AllocChannel());
    const ChannelRef channel = PlaySound(tone, AllocChannel());
    EXPECT_TRUE(ChannelPlaying(channel));

    // A sound started without a channel plays on after the caller lets go.
    const std::weak_ptr<Channel> started = PlaySound(tone);
    ASSERT_FALSE(started.expired());
    EXPECT_TRUE(started.lock()->Playing());
}

}  // namespace
