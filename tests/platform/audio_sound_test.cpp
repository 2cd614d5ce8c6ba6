/*
 * Checks that Ogg Vorbis decodes alike from a disk file and from embedded bytes, and that channel
 * calls do no harm while no audio driver is chosen. The file's sound is the reference for the
 * embedded one, and input that cannot be decoded or found must give an empty reference. The
 * channel test needs a process in which no driver has been set yet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/audio.hpp"
#include "platform/embedded_files.hpp"

using namespace platform;

namespace {

const std::string kTone = KORVANTA_SOURCE_DIR "/tests/platform/audio_tone.ogg";

TEST(SoundLoading, OggVorbisFromFilesAndEmbeddedFiles) {
    const SoundRef once = LoadSound(kTone);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->Channels(), 1);
    EXPECT_EQ(once->Rate(), 22050);
    // 22050 * 0.25 is 5512.5 frames, so the tolerance accepts 5511 to 5514.
    EXPECT_NEAR(double(once->Frames()), 22050 * 0.25, 2);
    EXPECT_FALSE(once->Loops());
    const auto [low, high] = std::minmax_element(once->Samples().begin(), once->Samples().end());
    EXPECT_NEAR(*high, 16384, 800);  // a sine at half volume
    EXPECT_NEAR(*low, -16384, 800);

    // Static, because registration takes just a pointer and a size, and the bytes must outlive the
    // call.
    static const std::vector<char> bytes = [] {
        std::ifstream in(kTone, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }();
    RegisterEmbeddedFile("Inc/test_tone.ogg", bytes.data(), bytes.size());
    const SoundRef looping = LoadSound("incbin::Inc/test_tone.ogg", SOUND_LOOP);
    ASSERT_TRUE(looping);
    EXPECT_TRUE(looping->Loops());
    EXPECT_EQ(looping->Samples(), once->Samples());

    // The text starts with Ogg's real "OggS" page mark, so matching the first four bytes is not
    // enough to accept it.
    static const char junk[] = "OggS but not really";
    RegisterEmbeddedFile("Inc/junk.ogg", junk, sizeof junk);
    EXPECT_FALSE(LoadSound("incbin::Inc/junk.ogg"));
    EXPECT_FALSE(LoadSound("no/such/sound.ogg"));
}

// A driver once chosen stays for the process: named a death test, this runs
// before every test that chooses one, also when the whole program runs.
TEST(SoundLoadingDeathTest, WithoutADriverEveryChannelCallIsSilent) {
    ASSERT_EQ(AudioDriverName(), "") << "a driver was chosen before this test";
    EXPECT_FALSE(SetAudioDriver("No Such Driver"));
    EXPECT_EQ(AudioDriverName(), "");
    const ChannelRef channel = PlaySound(LoadSound(kTone));
    ASSERT_TRUE(channel);
    SetChannelVolume(channel, 0.5f);
    SetChannelRate(channel, 1.2f);
    PauseChannel(channel);
    ResumeChannel(channel);
    EXPECT_FALSE(ChannelPlaying(channel));
    StopChannel(channel);
    StopChannel(nullptr);
    EXPECT_FALSE(ChannelPlaying(nullptr));
}

}  // namespace
