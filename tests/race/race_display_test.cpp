// The race display drawn by the software renderer into memory: the cars'
// tags, the start lights by the game clock, the mini map switch and the view;
// and the engine sound's gears and loudness, the particles and tag fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/resources.hpp"
#include "platform/draw.hpp"
#include "platform/graphics.hpp"
#include "race/display_view.hpp"
#include "race/engine_sound.hpp"
#include "race/session_fixture.hpp"
#include "race/speed_factor.hpp"

namespace race::test {
namespace {

// Has to equal the colour ClearScreen paints, with the full alpha PixelAt and BoxOf put on each
// pixel they read. If the two drift apart, the checks for an undrawn pixel fail.
constexpr std::uint32_t kBackdrop = 0xff0000c0;  // dark blue, unlike anything drawn

// Forces the alpha byte to 255, so a comparison depends on red, green and blue alone and not on
// the alpha left in the back buffer.
std::uint32_t PixelAt(int x, int y) {
    return platform::ReadBackBuffer(x, y, 1, 1).ReadPixel(0, 0) | 0xff000000;
}

// Resets the draw state along with the pixels. Tests that draw several times call it before each
// drawing, so that each starts from the same settings and screen.
void ClearScreen() {
    platform::ResetDrawState();
    platform::SetClsColor(0, 0, 0xc0);
    platform::Cls();
}

// Fills each frame with one colour. Frames are locked and unlocked one at a time, and the pixmap
// reference is used only between the two calls.
platform::ImageRef SolidPicture(int w, int h, std::uint32_t argb, int frames = 1) {
    platform::ImageRef image = platform::CreateImage(w, h, frames, 0);
    for (int f = 0; f < frames; ++f) {
        platform::Pixmap& pixels = platform::LockImage(image, f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels.WritePixel(x, y, argb);
        platform::UnlockImage(image, f);
    }
    return image;
}

// Starts inside out, with the minimum above the maximum, so the first matching pixel sets all four
// edges through min and max. With no match, count stays 0 and the edges keep these values.
struct Box {
    int x0 = 99999, y0 = 99999, x1 = -1, y1 = -1, count = 0;
};

// Matches the exact colour, so pixels blended at an edge are left out. The colour passed in needs
// alpha 0xff, because that is what each pixel read is given before the comparison.
Box BoxOf(const platform::Pixmap& pixels, std::uint32_t colour) {
    Box box;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) {
            if ((pixels.ReadPixel(x, y) | 0xff000000) != colour) continue;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
            ++box.count;
        }
    return box;
}

class RaceDisplayTest : public SessionTest {
  protected:
    // The copy is taken after the base class has set up, so it holds the resources as a test body
    // first sees them.
    void SetUp() override {
        SessionTest::SetUp();
        saved_ = core::Res();
    }
    void TearDown() override {
        // The light strip is the one shared resource a test here replaces, so it is the one put
        // back. This and the view are restored before the base class ends the session.
        core::Res().ImgLights2 = saved_.ImgLights2;
        Race().view = TrackView{};
        SessionTest::TearDown();
    }

    // The view's origin at the screen's, unblended.
    static void PinView() { Race().view = TrackView{}; }

  private:
    core::Resources saved_;
};

TEST_F(RaceDisplayTest, TagBarsShowDamageFuelAndTyresAtHalfTheirValue) {
    TTrack& track = StartTestSession(kRaceRunning);
    PinView();
    TCar& car = *TCar::list->front();
    // Old and current position are made equal, so the tag's place does not depend on any blending
    // between two steps.
    car.x = car.oldx = 400;
    car.y = car.oldy = 300;
    car.damage = 50;
    car.fuel = 100;
    car.tyrewear = 0;
    car.infoalpha = 1;
    track.mode = kModeReplay;  // the tag alone: no running order
    ClearScreen();
    car.Draw(1);
    // The tag's corner point is (405, 210); the bars start 18 pixels left.
    const int left = 405 - 18;
    EXPECT_EQ(PixelAt(left + 24, 237), platform::MakeArgb(255, 0, 0)) << "damage 50 fills 25 pixels";
    EXPECT_EQ(PixelAt(left + 25, 237), platform::MakeArgb(0, 0, 0)) << "then the bar's black ground";
    EXPECT_EQ(PixelAt(left + 49, 251), platform::MakeArgb(150, 250, 80)) << "fuel 100 fills 50 pixels";
    EXPECT_EQ(PixelAt(left + 50, 251), platform::MakeArgb(0, 0, 0));
    EXPECT_EQ(PixelAt(left, 265), platform::MakeArgb(0, 0, 0)) << "worn-out tyres show no bar";
    EXPECT_EQ(PixelAt(left - 2, 237), kBackdrop) << "nothing left of the bars' ground";

    car.infoalpha = 0;
    ClearScreen();
    car.Draw(1);
    // The same pixel was red a moment ago, so finding the backdrop here shows that the tag as a
    // whole is gone, not just one bar.
    EXPECT_EQ(PixelAt(left + 24, 237), kBackdrop) << "a faded tag is not drawn";
}

TEST_F(RaceDisplayTest, StartLightsComeOnOneASecondFromThreeSecondsAndDrawingNeverStartsTheRace) {
    TTrack& track = StartTestSession(kRaceOnGrid);
    // Frame k of the lights paints its own column of a 60-pixel strip.
    platform::ImageRef lights = platform::CreateImage(60, 10, 6, 0);
    // Frame 0 stays unpainted. Frame 3, for example, paints columns 30 to 39, so each light can be
    // recognised by where it shows, even with several frames drawn over each other.
    for (int k = 1; k <= 5; ++k) {
        platform::Pixmap& pixels = platform::LockImage(lights, k);
        for (int y = 0; y < 10; ++y)
            for (int x = 10 * k; x < 10 * k + 10; ++x) pixels.WritePixel(x, y, 0xffff0000);
        platform::UnlockImage(lights, k);
    }
    core::Res().ImgLights2 = lights;
    track.gridstarttime = 1000;
    // The strip is 60 pixels wide and centred on x = 400, so it begins at 370, with its top at 50.
    // The probe for light 1 is then the pixel (385, 55), the middle of its column.
    const int left = 400 - 30, top = 300 - 250;
    // Draws a fresh screen at the given game time and counts the lit columns. Clearing first
    // matters, as a light drawn for an earlier time would otherwise be counted again.
    const auto litLights = [&](int gameTime) {
        core::App().GameTime = gameTime;
        ClearScreen();
        track.DrawInfo();
        int lit = 0;
        for (int k = 1; k <= 5; ++k) lit += PixelAt(left + 10 * k + 5, top + 5) == 0xffff0000;
        return lit;
    };
    struct Case {
        int ms;  // since the grid's first step
        int lit;
    };
    // Light k is due k + 2 seconds after the grid clock's start, so 6999 ms shows lights 1 to 4
    // and the fifth follows at 7 seconds. The times lie a millisecond to either side of a change,
    // and 20000 shows that the count stays at five.
    for (const Case c :
         {Case{2999, 0}, Case{3001, 1}, Case{4001, 2}, Case{6999, 4}, Case{7001, 5}, Case{20000, 5}})
        EXPECT_EQ(litLights(1000 + c.ms), c.lit) << c.ms << " ms on the grid";
    EXPECT_EQ(track.racestatus, kRaceOnGrid) << "only the step puts the lights out";
    // Zero stands for a clock that has not started. Taken as a real start time it would make 20000
    // ms on the grid, and all five lights would show.
    track.gridstarttime = 0;
    EXPECT_EQ(litLights(20000), 0) << "before the grid clock has started";

    track.racestatus = kRaceRunning;
    track.lightsalpha = 0;
    EXPECT_EQ(litLights(30000), 0) << "gone once faded after lights out";
}

TEST_F(RaceDisplayTest, LightsOutInTheStepGivesThePlayerOnTheThrottleThreeQuartersOfTheStart) {
    TTrack& track = StartTestSession(kRaceOnGrid);
    core::Options().difficulty = 3;
    track.gridstarttime = 0;
    // Fixes the random part of the wait, so the lights go out once more than 10000 + 500 ms have
    // passed since the first step at 100. A difference of exactly 10500 is still too early; 10501
    // starts the race at 10601.
    track.rnd_racestart = 500;
    // The start multiplies each car's startaccel by its own factor, so the earlier values are kept
    // to divide by. They are matched by position, which relies on the list keeping its order
    // through the start.
    std::vector<double> before;
    for (const auto& car : *TCar::list) before.push_back(car->startaccel);
    // The key has to be down during the step in which the lights go out, so it is released only
    // after the last update.
    HoldKey(SDL_SCANCODE_UP, true);
    core::App().GameTime = 100;
    track.UpdateStartLights();
    EXPECT_EQ(track.gridstarttime, 100) << "the grid clock starts at the first step";
    core::App().GameTime = 100 + 10500;
    track.UpdateStartLights();
    EXPECT_EQ(track.racestatus, kRaceOnGrid) << "not before 10 s plus the random wait";
    core::App().GameTime = 100 + 10501;
    track.UpdateStartLights();
    HoldKey(SDL_SCANCODE_UP, false);
    ASSERT_EQ(track.racestatus, kRaceRunning);
    EXPECT_EQ(track.racestarttime, 10601);
    for (std::size_t i = 0; i < TCar::list->size(); ++i) {
        const TCar& car = *(*TCar::list)[i];
        const double factor = car.startaccel / before[i];
        if (car.controller == 1) {
            // The factor comes back through a division, so it is compared with a few units of
            // rounding allowed and not bit for bit.
            EXPECT_DOUBLE_EQ(factor, 0.75);
        } else {
            EXPECT_GE(factor, 0.85) << "hard";
            EXPECT_LT(factor, 1.0);
        }
    }
}

TEST_F(RaceDisplayTest, MiniMapOnlyWithTheMapOption) {
    TTrack& track = StartTestSession(kRaceRunning);
    const platform::ImageRef mini = SolidPicture(16, 16, 0xffffffff);
    for (TTile& tile : track.tileset.tracktile_array) tile.imgmini = mini;
    for (const auto& car : *TCar::list) car->img = SolidPicture(48, 34, 0xffffffff);
    // The offsets are read just below to work out where to probe, so they have to be computed
    // before that.
    track.UpdateMapOffsets();
    const int x = track.mapoffsetx + 16 * 2 + 8, y = track.mapoffsety + 16 * 3 + 8;  // the loop's corner
    core::Options().map = 0;
    ClearScreen();
    track.DrawMiniMap();
    EXPECT_EQ(PixelAt(x, y), kBackdrop);
    const TCar& car = *TCar::list->front();
    // A cell is 256 units wide on the track and 16 pixels on the map, hence the division by 16: a
    // car at x = 1000 would be marked 62 pixels into the map.
    EXPECT_EQ(PixelAt(track.mapoffsetx + static_cast<int>(car.x / 16),
                      track.mapoffsety + static_cast<int>(car.y / 16)),
              kBackdrop)
        << "no car markers either";
    core::Options().map = 1;
    ClearScreen();
    track.DrawMiniMap();
    EXPECT_NE(PixelAt(x, y), kBackdrop);
}

TEST_F(RaceDisplayTest, ViewCentresTheCarAndStopsAtTheCircuitsEdge) {
    TTrack& track = StartTestSession(kRaceRunning);
    track.scale = 1.5f;
    // Setting the scale by hand does not change the tile size derived from it, so both are set
    // together: 256 x 1.5 = 384.
    track.tilesize = track.mastertilesize * track.scale;
    TCar& car = *TCar::list->front();
    struct Case {
        double x, y;
        float viewX, viewY;
    };
    // The furthest the view may move on a circuit of 30 by 24 cells: 800 - 11520 = -10720 and 600
    // - 9216 = -8616. Beyond that the screen would show what lies past the edge.
    const float right = 800 - 30 * 384.0f, bottom = 600 - 24 * 384.0f;
    // The first car is at 2000 x 1.5 = 3000 pixels, so the view is 400 - 3000 = -2600. The second
    // would need 400 - 15 = 385 and is held at 0. The third would need 400 - 11512.5 = -11112.5
    // and is held at -10720.
    for (const Case c : {Case{2000, 1500, 400 - 3000, 300 - 2250}, Case{10, 10, 0, 0},
                         Case{30 * 256 - 5, 24 * 256 - 5, right, bottom}}) {
        car.x = c.x;
        car.y = c.y;
        track.UpdateCameraScroll();
        EXPECT_FLOAT_EQ(Race().view.ViewX, c.viewX) << c.x;
        EXPECT_FLOAT_EQ(Race().view.ViewY, c.viewY) << c.y;
    }
}

TEST_F(RaceDisplayTest, CircuitPicturesDrawOnlyTheirVisiblePartInTheSamePlace) {
    // A picture with a wide transparent margin round a two-coloured block.
    platform::ImageRef picture = platform::CreateImage(64, 40, 1, 0);
    platform::Pixmap& pixels = platform::LockImage(picture);
    // The block's centre (35, 21) lies off the picture's centre (32, 20). Cutting the margin
    // without allowing for that would move the result by 4.5 pixels at scale 1.5, well past the
    // tolerance of one. The two colours also reveal a block turned the wrong way.
    for (int y = 12; y < 30; ++y)
        for (int x = 20; x < 50; ++x) pixels.WritePixel(x, y, x < 35 ? 0xffff0000 : 0xff00ff00);
    platform::UnlockImage(picture);
    platform::SetImageHandle(picture, 3, 5);  // the handle does not matter
    for (const float rotation : {0.0f, 90.0f, 180.0f, 30.0f}) {
        ClearScreen();
        platform::SetScale(1.5f, 1.5f);
        DrawCentred(picture, 300, 250, rotation, 1.5f);
        const platform::Pixmap trimmed = platform::ReadBackBuffer(0, 0, 800, 600);
        ClearScreen();
        platform::MidHandleImage(picture);
        platform::SetScale(1.5f, 1.5f);
        platform::SetRotation(rotation);
        platform::DrawImage(picture, 300, 250);
        // Puts the off-centre handle back after MidHandleImage, so the next rotation again tests
        // DrawCentred with a handle it has to ignore.
        platform::SetImageHandle(picture, 3, 5);
        const platform::Pixmap whole = platform::ReadBackBuffer(0, 0, 800, 600);
        // The software renderer samples the two slightly differently at
        // the block's edges; the colours must land in the same places.
        for (const std::uint32_t colour : {0xffff0000u, 0xff00ff00u}) {
            const Box a = BoxOf(trimmed, colour), b = BoxOf(whole, colour);
            EXPECT_NEAR(a.x0, b.x0, 1) << rotation;
            EXPECT_NEAR(a.y0, b.y0, 1) << rotation;
            EXPECT_NEAR(a.x1, b.x1, 1) << rotation;
            EXPECT_NEAR(a.y1, b.y1, 1) << rotation;
            // Each colour covers 15 x 18 = 270 pixels, about 607 at scale 1.5. The floor of 500
            // leaves room for blended edges and rejects two empty boxes, whose equal edges would
            // pass the checks above.
            EXPECT_GT(a.count, 500) << rotation;
        }
    }
    ClearScreen();
    // At scale 1 the 64-pixel picture reaches 32 pixels to the right of its centre, up to x = -28,
    // so none of it touches the screen.
    DrawCentred(picture, -60, 250, 0, 1);
    EXPECT_EQ(PixelAt(0, 250), kBackdrop) << "off screen";
}

TEST_F(RaceDisplayTest, ALargeTileShowsWhileItsParentCellIsOffScreen) {
    TTrack& track = StartTestSession(kRaceRunning);
    // Empties the layer first, so that the colour found below can come from no other tile in it.
    for (auto& column : track.tile_level[1])
        for (TTileData& cell : column) cell = TTileData{};
    // A 3 x 3 tile from cell (4, 4), its parent corner 2.5 cells left of and
    // above the screen: only its last cells reach into the view.
    track.tileset.tracktile_array[0].img = SolidPicture(768, 768, 0xffff8000);
    track.tile_level[1][4][4] = TTileData{0, 90, -1, -1};
    // The tile's corner is at 4 x 256 = 1024, which this view puts at -640. Its 768 pixels then
    // end at 128, between the two probes. The old view is set alike so that blending cannot shift
    // it.
    Race().view.ViewX = Race().view.OldViewX = -(4 * 256 + 640);
    Race().view.ViewY = Race().view.OldViewY = -(4 * 256 + 640);
    ClearScreen();
    track.Draw(1);
    EXPECT_EQ(PixelAt(100, 100), 0xffff8000);
    EXPECT_EQ(PixelAt(140, 140), kBackdrop) << "the tile ends 128 pixels into the screen";
}

TEST(EngineSoundTest, GearsByTheShareOfTopSpeed) {
    struct Case {
        float share;
        int gear;
    };
    const double top = 8.0;
    // Standing still or rolling backwards gives gear 0. The upper end of a band belongs to the
    // lower gear: 0.625 x 8 is exactly 5.0 and still first gear, while 5.04 is second. Past top
    // speed the gear stays at 6.
    for (const Case c : {Case{-0.3f, 0}, Case{0, 0}, Case{0.1f, 1}, Case{0.625f, 1}, Case{0.63f, 2},
                         Case{0.8f, 3}, Case{0.9f, 4}, Case{0.95f, 5}, Case{0.98f, 6}, Case{1.2f, 6}})
        EXPECT_EQ(GearForSpeed(static_cast<float>(c.share * top), top), c.gear) << c.share;
}

TEST_F(RaceDisplayTest, EngineLoudnessFallsWithDistanceFromThePlayersCar) {
    StartTestSession(kRaceRunning);
    core::Options().volfx = 0.8f;
    const float full = 0.8f * core::RaceTuning().enginevolume;
    TCar& player = *TCar::SelectHumanCar();
    player.x = player.y = 1000;
    TCar& other = *(*TCar::list)[1];
    struct Case {
        double dx;
        float share;
    };
    EXPECT_FLOAT_EQ(EngineVolume(player), full);
    // At 400 pixels half the loudness is left. From 100 pixels inwards the share stays at 0.9, so
    // another car remains quieter than the player's own even at the same spot.
    for (const Case c : {Case{400, 0.5f}, Case{100, 0.9f}, Case{50, 0.9f}, Case{0, 0.9f}}) {
        other.x = 1000 + c.dx;
        other.y = 1000;
        EXPECT_NEAR(EngineVolume(other), c.share * full, 1e-6) << c.dx << " pixels away";
    }
    Race().CurrentTrack->mode = kModePitStopMenu;
    EXPECT_EQ(EngineVolume(other), 0) << "an engine heard over the pit-stop menu";
}

TEST_F(RaceDisplayTest, ParticlesFadeAwayAndTagsFadeBySpeedFactor) {
    StartTestSession(kRaceRunning);
    TCar& car = *TCar::list->front();
    car.damage = 0;
    car.speed = 0;
    car.l_particles = {TParticle::CreateParticle(10, 10, 1, 0, 1.0f, 1, 0, 0, 0),
                       TParticle::CreateParticle(10, 10, 1, 0, 0.3f, 1, 0, 0, 0)};
    int updates = 0;
    std::vector<int> gone;
    // Notes the update at which the list gets shorter, so two particles going at once would leave
    // a single entry. The limit of 200 ends the loop if one never fades.
    while (!car.l_particles.empty() && updates < 200) {
        const std::size_t left = car.l_particles.size();
        car.UpdateParticles();
        ++updates;
        if (car.l_particles.size() < left) gone.push_back(updates);
    }
    EXPECT_EQ(gone, (std::vector<int>{44, 74})) << "dust at 0.3 and a puff at 1";

    // The step counts below hold for this factor alone, so the test stops here if it differs.
    ASSERT_FLOAT_EQ(GetSpeedFactor(), 1.3f);
    car.infoalpha = 5;
    int below1 = 0, steps = 0;
    while (car.infoalpha > 0) {
        car.UpdateInfoAlpha();
        ++steps;
        if (below1 == 0 && car.infoalpha < 1) below1 = steps;
    }
    // Both counts fit a steady fall of 0.04 x 1.3 = 0.052 a step: 5 - 77 x 0.052 = 0.996 is the
    // first value under 1, and 97 x 0.052 = 5.044 is the first sum to pass 5.
    EXPECT_EQ(below1, 77);
    EXPECT_EQ(steps, 97);
    car.UpdateInfoAlpha();
    EXPECT_LE(car.infoalpha, 0) << "stays where the last step left it";
}

}  // namespace
}  // namespace race::test
