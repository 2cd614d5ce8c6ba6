// SIGTERM and SIGINT end the program where events are pumped, after its
// ending routine and its exit handlers, as the signal ends a process; a
// window's close request stays a close request. Each case runs in a fresh
// process of its own.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/input.hpp"
#include "platform/termination.hpp"

using namespace platform;

namespace {

class SignalDeathTest : public ::testing::Test {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

void Say(const char* text) {
    std::fputs(text, stderr);
    std::fflush(stderr);
}

TEST_F(SignalDeathTest, SigtermEndsAtTheNextPollAfterTheRoutineAndTheExitHandlers) {
    EXPECT_EXIT(
        {
            CatchTerminationSignals();
            SDL_InitSubSystem(SDL_INIT_EVENTS);  // after: SDL must not take the signal over
            SetTerminationRoutine([](int signal) {
                Say("routine: ");
                Say(SignalName(signal));
                Say("\n");
            });
            std::atexit([] { Say("exit handlers ran\n"); });
            std::raise(SIGTERM);
            Say("noted, not yet ended\n");
            PollSystem();
            Say("polled on\n");
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "noted, not yet ended\nroutine: SIGTERM\nexit handlers ran\n$");
}

TEST_F(SignalDeathTest, SigintEndsTooWhenSdlStartedFirst) {
    EXPECT_EXIT(
        {
            SDL_InitSubSystem(SDL_INIT_EVENTS);  // SDL's own handlers, replaced below
            CatchTerminationSignals();
            std::raise(SIGINT);
            PollSystem();
            Say("polled on\n");
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
}

TEST_F(SignalDeathTest, AProgramThatPumpsNoEventsIsEndedAfterTheGraceTime) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EXIT(
        {
            CatchTerminationSignals();
            SetTerminationRoutine([](int) { Say("the routine needs a poll\n"); });
            std::raise(SIGTERM);
            std::this_thread::sleep_for(std::chrono::seconds(5));  // a long load
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::milliseconds(kTerminationGraceMs + 1000));
}

TEST_F(SignalDeathTest, ASecondSignalEndsAtOnce) {
    EXPECT_EXIT(
        {
            CatchTerminationSignals();
            std::raise(SIGINT);
            Say("first noted\n");
            std::raise(SIGINT);
            Say("second survived\n");
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGINT), "first noted\n$");
}

TEST(Signals, AWindowCloseRequestIsNoSignal) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    PollSystem();
    WindowCloseRequested();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    PollSystem();
    EXPECT_TRUE(WindowCloseRequested());
    EXPECT_EQ(TerminationSignal(), 0);
    EXPECT_STREQ(SignalName(SIGTERM), "SIGTERM");
    EXPECT_STREQ(SignalName(SIGINT), "SIGINT");
}

}  // namespace
