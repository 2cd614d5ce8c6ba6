// The weather of a session: wet starts by climate, the cloud's drift, the
// fades of rain and wetness, the debug key and the drops.
#include <gtest/gtest.h>

#include "platform/random.hpp"
#include "race/session_fixture.hpp"
#include "race/speed_factor.hpp"

namespace race {
namespace {

using namespace race::test;

// Each test starts from the session fixture's state plus the test circuit, with the race already
// running. Weather is moved by hand through Step, so a simulated hour takes no real time.
class WeatherTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        InstallTestCircuit(kRaceRunning, 5);
    }
    static TWeather& Weather() { return *Race().Weather; }
    // One driving step of weather, the game clock moving with it.
    static void Step() {
        // The clock moves before the update, so Update already sees the time at the end of the
        // step.
        core::App().GameTime += kStepMs;
        Weather().Update();
    }
    // Steps until the condition holds; the time it took, in seconds.
    template <typename Condition>
    static double SecondsUntil(Condition done) {
        // The cap turns a condition that never comes true into a huge time and a failed check
        // instead of an endless loop. A condition that already holds gives 0.
        int steps = 0;
        while (!done() && steps < 1000000) {
            Step();
            ++steps;
        }
        return steps * kStepMs / 1000.0;
    }
};

TEST_F(WeatherTest, WetStartsFollowTheClimate) {
    struct Case {
        int climate;
        double share, tolerance;
    };
    // Climate 1 expects 1/3 * 51/150 = 0.1133, about 6800 wet starts in 60000, and climate 2 about
    // 100. Both tolerances are over four standard deviations of such a count. For climate 3 a
    // single wet start fails the test.
    const Case cases[] = {{1, 1.0 / 3 * 51 / 150, 0.006}, {2, 1.0 / 600, 0.0008}, {3, 0, 0}};
    constexpr int kSessions = 60000;
    // A fixed seed gives the same draws in every run, so the shares can't pass one time and fail
    // the next.
    platform::SeedRnd(21);
    for (const Case& c : cases) {
        int wet = 0;
        for (int i = 0; i < kSessions; ++i) {
            // Without this reset, a rainy cloud from the previous round could be counted again.
            Weather().cloud = 0;
            Weather().SetUpWeather(c.climate);
            const bool rain = Weather().cloud >= 100;
            wet += rain ? 1 : 0;
            ASSERT_EQ(Weather().doingweather, rain ? 1 : 0) << "a wet start is wet for the cars";
            if (rain) {
                // A wet start doesn't fade in: the sound is at full volume at once, the drops and
                // the wetness at half.
                ASSERT_EQ(Weather().volRain, 1.0f);
                ASSERT_EQ(Weather().alphaRain, 0.5f);
                ASSERT_EQ(Weather().wetness, 0.5f);
            }
        }
        EXPECT_NEAR(double(wet) / kSessions, c.share, c.tolerance) << "climate " << c.climate;
    }
}

TEST_F(WeatherTest, AWetStartFitsWetTyresAndTheEditorStaysDry) {
    TTrack& track = *Race().CurrentTrack;
    StartField({1, 2, 3}, 1);
    Weather().cloud = 150;
    Weather().cloudinc = 1;
    track.SetUpSessionWeather();
    EXPECT_EQ(Weather().cloud, 150) << "a circuit without a climate keeps the cloud";
    EXPECT_EQ(Weather().cloudinc, 0) << "but no trend of the last session";
    PrepareCarsForSession();
    for (const TCar::Ref& car : *TCar::list) EXPECT_EQ(car->tyretype, kWetTyres) << car->mydriver->name;

    // The cloud is still 150, well above the 100 where rain begins, so the zeros below come from
    // editing and not from a dry sky.
    track.editing = 1;
    track.SetUpSessionWeather();
    EXPECT_EQ(Weather().alphaRain, 0.0f) << "no drops over the editor";
    EXPECT_EQ(Weather().wetness, 0.0f);
}

TEST_F(WeatherTest, RainAndWetnessFadeAtTheirOwnPace) {
    // The times below hold for this speed factor only, so the test stops here if it differs.
    ASSERT_FLOAT_EQ(GetSpeedFactor(), 1.3f);
    TWeather& w = Weather();
    w.SetUpWeather(0);
    w.cloud = 100;
    EXPECT_NEAR(SecondsUntil([&] { return w.alphaRain >= 0.5f; }), 38.5, 1);
    // This count starts where the last one stopped, hence the added 38.5. The volume takes twice
    // as long to reach 1 as the drops take to reach 0.5, so both rise at the same rate.
    EXPECT_NEAR(SecondsUntil([&] { return w.volRain >= 1.0f; }) + 38.5, 77, 1);
    // The time is dropped; the call only fills the wetness, so that drying is measured from 1 down
    // to 0.
    SecondsUntil([&] { return w.wetness >= 1.0f; });
    w.cloud = 99;
    EXPECT_NEAR(SecondsUntil([&] { return w.wetness <= 0.0f; }), 103, 1);
    EXPECT_EQ(w.volRain, 0.0f);
    EXPECT_EQ(w.alphaRain, 0.0f);
}

TEST_F(WeatherTest, TheCloudMovesAPointASecondAtMostAndNotWithoutAClimate) {
    TWeather& w = Weather();
    for (int climate : {1, 0}) {
        w.cloud = 60;
        w.cloudinc = 1;
        w.SetUpWeather(climate);
        // The cloud is set again because setting up the weather may have changed it, while the
        // trend of 1 set before the call must not move a cloud without a climate.
        w.cloud = 60;
        int changes = 0;
        for (int second = 0; second < 3600; ++second) {
            const int before = w.cloud;
            for (int step = 0; step < 50; ++step) Step();
            ASSERT_LE(std::abs(w.cloud - before), 1);
            changes += w.cloud != before ? 1 : 0;
        }
        if (climate == 0) {
            EXPECT_EQ(changes, 0) << "no climate: the cloud stands still";
        } else {
            EXPECT_GT(changes, 100) << "climate 1 drifts";
        }
    }
}

TEST_F(WeatherTest, TheDebugKeyFlipsBetweenDownpourAndDrySky) {
    TWeather& w = Weather();
    w.SetUpWeather(0);
    w.cloud = 20;
    // Ctrl is held for one step only and then let go, so each call is a key press of its own.
    const auto ctrlR = [] {
        HoldKey(SDL_SCANCODE_LCTRL, true);
        PressKey(SDL_SCANCODE_R);
        Step();
        HoldKey(SDL_SCANCODE_LCTRL, false);
    };
    ctrlR();
    EXPECT_EQ(w.cloud, 20) << "only with debug on";
    core::App().debug = 1;
    // A cloud of 20 is below 100, so this press brings the downpour with full wetness at once; the
    // next one finds 100 and clears the sky.
    ctrlR();
    EXPECT_EQ(w.cloud, 100);
    EXPECT_EQ(w.wetness, 1.0f);
    EXPECT_EQ(w.doingweather, 1);
    ctrlR();
    EXPECT_EQ(w.cloud, 0);
    EXPECT_EQ(w.cloudinc, 0);
    EXPECT_EQ(w.wetness, 0.0f);
}

TEST_F(WeatherTest, DropsStartAgainOffScreenOrPastTheirDepth) {
    TStar star = TStar::Create(400, 300);
    EXPECT_GE(star.z, 1);
    EXPECT_LE(star.z, 255);
    star.z = 100;
    star.Move(12);
    EXPECT_FLOAT_EQ(star.z, 100 + 12 * 1.3f);
    star.x = 1e6f;
    star.Translate();
    EXPECT_EQ(star.z, 600) << "off the screen";
    EXPECT_EQ(star.size, 1);
    star.z = 751;
    // 751 + 12 * 1.3 = 766.6 lies past 750, so the drop goes back to 600 instead of moving on.
    star.Move(12);
    EXPECT_EQ(star.z, 600) << "past depth 750";
}

}  // namespace
}  // namespace race
