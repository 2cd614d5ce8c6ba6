// The track's panels over the race: the race information with the start
// lights, the pit-stop menu, the grid's key help and the replay caption.
#include <string>

#include "core/app_state.hpp"
#include "core/drawing.hpp"
#include "core/resources.hpp"
#include "platform/draw.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/controls.hpp"
#include "support/locale_text.hpp"

namespace race {

namespace {

using support::GetLocaleText;

// Lit frames of the lights image, numbered from 1; frame 0 is the base picture they are drawn
// over.
constexpr int kLightFrames = 5;

const platform::BitmapFont& Medium() {
    return core::App().FontMedium;
}
const platform::BitmapFont& Small() {
    return core::App().FontSmall;
}

void Text(const platform::BitmapFont& font, const std::string& text, int x, int y) {
    font.DrawText(text, static_cast<float>(x), static_cast<float>(y));
}

// Only x is centred, on cx; y is passed on unchanged. The width is halved as an integer, so an odd
// width puts the text half a pixel off.
void Centred(const platform::BitmapFont& font, const std::string& text, int cx, int y) {
    Text(font, text, cx - font.TextWidth(text) / 2, y);
}

// Black under, the colour one pixel lower right.
void Shadowed(const platform::BitmapFont& font, const std::string& text, int x, int y, int r, int g, int b) {
    // The black copy has to be drawn first, or it would cover the coloured one. The text colour
    // stays set on return.
    platform::SetColor(0, 0, 0);
    Text(font, text, x, y);
    platform::SetColor(r, g, b);
    Text(font, text, x + 1, y + 1);
}

void ShadowedCentred(const platform::BitmapFont& font, const std::string& text, int cx, int y, int r, int g,
                     int b) {
    Shadowed(font, text, cx - font.TextWidth(text) / 2, y, r, g, b);
}

// One row of key help: key is looked up as a locale text, slot is the control whose assigned name
// is shown beside it.
struct KeyLine {
    const char* key;
    int slot;
};

// Rows are 16 pixels apart from y 40, and height is not derived from count, so a caller that adds
// a row must enlarge it. Six rows put the last at 120, inside a panel of height 132 that ends at
// 147.
void DrawKeyHelp(const char* heading, int height, const KeyLine* lines, int count) {
    core::DrawPanel(10, 15, 200, height, 255, 255, 255, core::App().panalpha);
    ShadowedCentred(Medium(), GetLocaleText(heading), 125, 20, 255, 255, 0);
    for (int i = 0; i < count; ++i) {
        const std::string line = GetLocaleText(lines[i].key) + ": " + GetControlName(lines[i].slot);
        Shadowed(Small(), line, 20, 40 + 16 * i, 255, 255, 255);
    }
}

// A null image is skipped, so a missing picture leaves a gap in the panel and nothing is
// dereferenced.
void DrawImageCentred(const platform::ImageRef& image, int cx, int y) {
    if (image) platform::DrawImage(image, static_cast<float>(cx - image->Width() / 2), static_cast<float>(y));
}

void DrawRect(int x, int y, float w, float h) {
    platform::DrawRect(static_cast<float>(x), static_cast<float>(y), w, h);
}

// On the grid this shows the lights and the key help; in any later status it shows the base
// picture for as long as lightsalpha is above 0.
void DrawStartLights(const TTrack& track) {
    const core::AppState& app = core::App();
    const platform::ImageRef& lights = core::Res().ImgLights2;
    const int x = app.screenw / 2 - platform::ImageWidth(lights) / 2, y = app.screenh / 2 - 250;
    platform::SetScale(1, 1);
    if (track.racestatus == kRaceOnGrid) {
        core::SetDrawing(255, 255, 255, 1);
        platform::DrawImage(lights, static_cast<float>(x), static_cast<float>(y), 0);
        // Before the grid's first step has started its clock, no light is on.
        const int gridStart = track.gridstarttime != 0 ? track.gridstarttime : GameTime();
        // Light k comes on once more than 2000 + 1000 * k milliseconds have passed: the first
        // after 3000, the fifth after 7000. Each pass redraws the earlier lights, so they stay
        // lit. With the clock not yet started, gridStart equals the present time and no test
        // succeeds.
        for (int k = 1; k <= kLightFrames; ++k) {
            if (GameTime() > gridStart + 2000 + 1000 * k)
                platform::DrawImage(lights, static_cast<float>(x), static_cast<float>(y), k);
        }
        // The cast is needed because DrawGridControls is not a const member; its body changes
        // nothing in the track.
        const_cast<TTrack&>(track).DrawGridControls();
    } else if (track.lightsalpha > 0) {
        // No lit frame is drawn here, so the lights go out at once and the dark picture remains at
        // the given alpha.
        core::SetDrawing(255, 255, 255, track.lightsalpha);
        platform::DrawImage(lights, static_cast<float>(x), static_cast<float>(y), 0);
    }
}

// pulse is the blue part of the colour, so the panel runs from yellow at 0 to nearly white at 254.
void Highlight(int x, int y, int w, int h, int pulse) {
    core::DrawPanel(x, y, w, h, 255, 255, pulse, 1);
}

void DrawTyreChoice(const TTrack& track, const TCar& car, int cx, int pulse) {
    const core::Resources& res = core::Res();
    // The choice counts from 1: with cx 400, 1 gives 280 (keep the current tyres), 2 gives 400
    // (dry) and 3 gives 520 (wet).
    const int chosen = cx - 120 + 120 * (track.pitstop_tyre - 1);
    // The chosen column stays marked when another row is selected, but faintly and without the
    // pulse. The panel is drawn before the labels and pictures so that it lies beneath them.
    if (track.pitstop_op == 2)
        core::DrawPanel(chosen - 60, 325, 120, 90, 255, 255, pulse, 1);
    else
        core::DrawPanel(chosen - 60, 325, 120, 90, 255, 255, 255, 0.5f);
    Centred(Medium(), GetLocaleText("Tyres"), cx, 290);
    Centred(Medium(), GetLocaleText("Current"), cx - 120, 330);
    DrawImageCentred(car.tyretype == kWetTyres ? res.ImgTyreWet : res.ImgTyreDry, cx - 120, 360);
    Centred(Medium(), GetLocaleText("Change"), cx, 330);
    DrawImageCentred(res.ImgTyreDry, cx, 360);
    Centred(Medium(), GetLocaleText("Change"), cx + 120, 330);
    DrawImageCentred(res.ImgTyreWet, cx + 120, 360);
    // Each tread picture sits one pixel inside a black box, which shows around it as a frame.
    for (const int c : {cx - 120, cx, cx + 120}) {
        platform::SetColor(0, 0, 0);
        DrawRect(c - 40, 384, 80, 16);
        platform::SetColor(255, 255, 255);
        platform::DrawImage(res.ImgTyreTread, static_cast<float>(c - 39), 385);
    }
    // The worn part of the current tyres' tread.
    const float worn = static_cast<float>(0.78 * (100 - car.tyrewear));
    platform::SetColor(0, 0, 0);
    // tyrewear counts down from 100 as tread is lost. The black bar's right end is fixed at cx -
    // 81 and it grows leftwards: 100 gives no width, 40 gives 46.8 pixels, and 0 gives 78, back to
    // the left edge of the tread.
    platform::DrawRect(cx - 81 - worn, 385, worn, 14);
    platform::SetColor(255, 255, 255);
}

void DrawPitStopMenu(const TTrack& track, const TCar& car) {
    const int cx = core::App().screenw / 2;
    // Rises from 0 to 254 in 510 milliseconds of game time, then drops straight back to 0.
    const int pulse = (GameTime() / 2) % 255;
    platform::SetScale(1, 1);
    core::DrawPanel(cx - 200, 150, 400, 400, 255, 255, 255, 1);
    Centred(Medium(), GetLocaleText("Pit Stop"), cx, 160);
    if (track.pitstop_op == 1) Highlight(cx - 180, 195, 360, 80, pulse);
    Centred(Medium(), GetLocaleText("Fuel"), cx, 200);
    platform::SetColor(0, 0, 0);
    DrawRect(cx - 160, 230, 320, 30);
    platform::SetColor(150, 250, 80);
    // A fuel value of 100 fills 316 pixels, the 320 of the black box less a margin of 2 at each
    // side.
    platform::DrawRect(static_cast<float>(cx - 158), 232, static_cast<float>(3.16 * car.fuel), 26);
    // The chosen amount starts at the same left edge and uses the same scale, so half transparency
    // keeps the fuel on board visible under it. Alpha must return to 1 before the rest of the menu
    // is drawn.
    platform::SetAlpha(0.5f);
    platform::DrawRect(static_cast<float>(cx - 158), 232, 3.16f * track.pitstop_fuel, 26);
    platform::SetAlpha(1);
    platform::SetColor(255, 255, 255);
    DrawTyreChoice(track, car, cx, pulse);
    if (track.pitstop_op == 3) Highlight(cx - 180, 455, 160, 75, pulse);
    Centred(Medium(), GetLocaleText("Paused"), cx - 100, 480);
    Centred(Medium(), GetLocaleText("Continue"), cx + 100, 480);
    ShadowedCentred(Medium(), GetLocaleText("pitstop_Instructions"), cx, 570, 255, 255, 255);
    static const KeyLine kLines[] = {{"Up", kControlAccelerate},
                                     {"Down", kControlBrake},
                                     {"Left", kControlLeft},
                                     {"Right", kControlRight}};
    // The menu is worked with the driving controls, so accelerate and brake are listed as up and
    // down.
    DrawKeyHelp("Pit Stop Controls", 100, kLines, 4);
}

}  // namespace

// Without a human car nothing is drawn. While paused only the car's own information appears, since
// the lights need the driving mode and the menu its own mode.
void TTrack::DrawInfo() {
    const TCar::Ref car = TCar::SelectHumanCar();
    if (!car) return;
    car->DrawInfo();
    if (mode == kModeDriving) DrawStartLights(*this);
    if (mode == kModePitStopMenu) DrawPitStopMenu(*this, *car);
    core::SetDrawing(255, 255, 255, 1);
}

void TTrack::DrawGridControls() {
    static const KeyLine kLines[] = {
        {"Acclerate", kControlAccelerate}, {"Brake", kControlBrake}, {"Left", kControlLeft},
        {"Right", kControlRight},          {"Info", kControlInfo},   {"Pause", kControlPause}};
    DrawKeyHelp("Controls", 132, kLines, 6);
}

void TTrack::DrawReplayInfo() {
    // If no car belongs to the selected driver, the caption falls back to the human player's car.
    TCar::Ref car = TCar::SelectByDriverId(Race().ReplayDriverId);
    if (!car) car = TCar::SelectHumanCar();
    // The frame index must lie within the recorded frames; an empty recording fails this for every
    // index and draws no caption.
    if (!car || car->link_CurrentFrame < 0 ||
        car->link_CurrentFrame >= static_cast<int>(car->l_ReplayFrames.size()))
        return;
    const TReplayFrame& frame = car->l_ReplayFrames[static_cast<std::size_t>(car->link_CurrentFrame)];
    const core::AppState& app = core::App();
    const int cx = app.screenw / 2;
    platform::SetScale(1, 1);
    core::DrawPanel(cx - 120, 15, 240, 60, 255, 255, 255, app.panalpha);
    Centred(Medium(), car->mydriver ? car->mydriver->name : std::string(), cx, 20);
    // Position and lap come from the recorded frame, not from the car, so they match the moment
    // being shown.
    Centred(Medium(), PlaceName(frame.pos), cx - 50, 44);
    Centred(Medium(), GetLocaleText("Lap") + ": " + std::to_string(frame.lap), cx + 50, 44);
    core::DrawPanel(10, 15, 200, 155, 255, 255, 255, app.panalpha);
    // Built on each call, so a reassigned control or another language shows at once. The last four
    // rows name fixed keys, the ones ReplayControls reads directly, and therefore take their names
    // from locale texts.
    const std::pair<const char*, std::string> lines[] = {
        {"replay_SlowMo", GetControlName(kControlInfo)},
        {"replay_Rewind", GetControlName(kControlLeft)},
        {"replay_Forward", GetControlName(kControlRight)},
        {"replay_CarAhead", GetControlName(kControlAccelerate)},
        {"replay_CarBehind", GetControlName(kControlBrake)},
        {"replay_NextLap", GetLocaleText("key_PageUp")},
        {"replay_PreviousLap", GetLocaleText("key_PageDown")},
        {"replay_ReplayStart", GetLocaleText("key_Home")},
        {"replay_ReplayEnd", GetLocaleText("key_End")}};
    int y = 20;
    for (const auto& [key, name] : lines) {
        Text(Small(), GetLocaleText(key) + ": " + name, 20, y);
        y += 16;
    }
}

}  // namespace race
