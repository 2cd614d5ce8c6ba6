/*
 * Simulates rain as points at a depth that are projected onto the screen. TStarfield::Create makes
 * the configured number of drops, Update moves and projects each of them once a step, and Draw
 * only reads the results. The values common to all drops sit in one static DropFrame, so
 * TakeDropFrame has to run before any Translate of that step. The picture is also shared, and is
 * loaded when the first drop is created.
 */
#include "race/starfield.hpp"

#include <algorithm>

#include "core/app_state.hpp"
#include "core/resource_loaders.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/random.hpp"
#include "race/car.hpp"
#include "race/race_state.hpp"
#include "race/speed_factor.hpp"

namespace race {

namespace {

constexpr float kStartDepth = 600;
constexpr float kDeepest = 750;
constexpr float kSizePerDepth = 150;

platform::ImageRef& DropImage() {
    static platform::ImageRef image;
    return image;
}

// What every drop of one step shares: the screen, the speed factor and the
// sideways sweep as the view follows the player's car.
struct DropFrame {
    float screenw = 0, screenh = 0;
    float sf = 1;
    float sweepx = 0, sweepy = 0;
};

DropFrame& Frame() {
    static DropFrame frame;
    return frame;
}

void TakeDropFrame() {
    DropFrame& frame = Frame();
    const core::AppState& app = core::App();
    frame.screenw = static_cast<float>(app.screenw);
    frame.screenh = static_cast<float>(app.screenh);
    frame.sf = GetSpeedFactor();
    const TCar::Ref player = TCar::SelectByDriverId(core::Career().PlayerId);
    const float speed = player ? player->speed : 0.0f;
    const TrackView& view = Race().view;
    // Dividing by the speed factor offsets the smaller view shift per step at higher step rates.
    // Without a player's car the speed is 0 and so is the sweep.
    frame.sweepx = (view.ViewX - view.OldViewX) * speed * 3 / frame.sf;
    frame.sweepy = (view.ViewY - view.OldViewY) * speed * 3 / frame.sf;
}

}  // namespace

TStar TStar::Create(int centreX, int centreY) {
    if (!DropImage()) DropImage() = core::LoadImageFile("Media/Weather/RainDrop.png");
    TakeDropFrame();
    TStar star;
    star.ResetPosition();
    // Has to follow ResetPosition, which sets the depth to 600. The first drops thus start near
    // the viewer at mixed depths instead of all together.
    star.z = static_cast<float>(platform::Rand(1, 255));
    star.CentreX = centreX;
    star.CentreY = centreY;
    return star;
}

void TStar::ResetPosition() {
    const core::AppState& app = core::App();
    x = static_cast<float>(platform::Rand(-app.screenw, app.screenw));
    y = static_cast<float>(platform::Rand(-app.screenh, app.screenh));
    z = kStartDepth;
    size = 1;
}

void TStar::Move(float speed) {
    // The size shrinks with depth: 4 at depth 150, 1 at 600 and 0 at 750. Beyond that it would be
    // negative, but the reset below puts it back to 1.
    size = (kDeepest - z) / kSizePerDepth;
    if (z > kDeepest) {
        ResetPosition();
    } else {
        z += speed * GetSpeedFactor();
    }
}

void TStar::Translate() {
    const DropFrame& frame = Frame();
    // The tiny addend keeps the division below defined at depth 0.
    const float depth = (z + 0.00001f) * frame.sf;
    // On a screen 800 wide with centre 400, x = 100 lands at 800 for depth 200 and at 600 for
    // depth 400, with factor 1 and no sweep. Drops therefore close in on the centre as they fall.
    sx = x * frame.screenw / depth + static_cast<float>(CentreX) + frame.sweepx;
    sy = y * frame.screenh / depth + static_cast<float>(CentreY) + frame.sweepy;
    // The reset changes x, y and z but not sx and sy, so the drop stays off the screen until the
    // next step projects it again.
    if (sx < 0 || sx > frame.screenw || sy < 0 || sy > frame.screenh) ResetPosition();
}

void TStar::Draw() const {
    platform::SetScale(size, size);
    platform::DrawImage(DropImage(), sx, sy);
}

TStarfield TStarfield::Create() {
    const core::AppState& app = core::App();
    TStarfield field;
    // A negative count is raised to 0, since it would turn into a huge size in the cast.
    field.stars.reserve(static_cast<std::size_t>(std::max(0, app.raindrops)));
    for (int i = 0; i < app.raindrops; ++i)
        field.stars.push_back(TStar::Create(app.screenw / 2, app.screenh / 2));
    return field;
}

void TStarfield::Update() {
    TakeDropFrame();
    for (TStar& star : stars) {
        star.Move(speed);
        star.Translate();
    }
}

void TStarfield::Draw(float alpha) const {
    platform::SetAlpha(alpha);
    platform::SetColor(255, 255, 255);
    for (const TStar& star : stars) star.Draw();
    // The drops leave their own scale behind, so alpha, colour and scale are put back for whatever
    // is drawn next.
    platform::SetAlpha(1);
    platform::SetColor(255, 255, 255);
    platform::SetScale(1, 1);
}

}  // namespace race
