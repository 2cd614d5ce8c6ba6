// Where no sound device opens, the audio drivers say nothing on the
// terminal: ALSA's "ALSA lib ..." lines and OpenAL Soft's "AL lib: (EE)" line
// are kept off standard error, and why each driver failed is there for the
// log instead. Both drivers are sent to an ALSA device that exists nowhere,
// so the case is the same with or without a sound card; it runs in a fresh
// process, for each driver starts once per process.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../common/temp_folder.hpp"
#include "platform/audio.hpp"

using namespace platform;

namespace {

TEST(AudioQuietDeathTest, NoDeviceLeavesTheTerminalQuietAndTheReasonsForTheLog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    const std::string config = folder / "alsoft.conf";
    std::ofstream(config) << "[alsa]\ndevice = korvanta-no-such-pcm\n";
    EXPECT_EXIT(
        {
            ::setenv("ALSOFT_CONF", config.c_str(), 1);
            ::setenv("ALSOFT_DRIVERS", "alsa", 1);
            ::unsetenv("ALSOFT_LOGLEVEL");
            ::setenv("SDL_AUDIODRIVER", "alsa", 1);
            ::setenv("AUDIODEV", "korvanta-no-such-pcm", 1);
            testing::internal::CaptureStderr();
            const bool openal = SetAudioDriver("OpenAL");
            const bool mixer = SetAudioDriver(kSoftwareMixerDriver);
            const std::string printed = testing::internal::GetCapturedStderr();
            std::fprintf(stderr, "OpenAL %d: %s\nmixer %d: %s\nprinted: [%s]\n", openal,
                         AudioDriverProblem("OpenAL").c_str(), mixer,
                         AudioDriverProblem(kSoftwareMixerDriver).c_str(), printed.c_str());
            std::fflush(stderr);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0),
        "OpenAL 0: no playback device opens \\(ALSA: [^\n]*korvanta-no-such-pcm[^\n]*\\)\n"
        "mixer 0: SDL's alsa output opens no device: [^\n]+\n"
        "printed: \\[\\]\n$");
}

}  // namespace
