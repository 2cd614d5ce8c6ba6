// The cars on the circuit: pictures, ghost, start highlight, info tags, the
// running order, particles with the rain light, and the mini-map markers.
#include <string>

#include "core/app_state.hpp"
#include "core/drawing.hpp"
#include "core/format.hpp"
#include "core/resources.hpp"
#include "platform/draw.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/display_view.hpp"

namespace race {

namespace {

void DrawText(const platform::BitmapFont& font, const std::string& text, int x, int y) {
    font.DrawText(text, static_cast<float>(x), static_cast<float>(y));
}

// The picture of a car's dry or wet tyres; none for another type.
const platform::ImageRef& TyrePicture(int tyretype, const platform::ImageRef& dry,
                                      const platform::ImageRef& wet) {
    // Static because the function returns a reference, which must still be valid after the call.
    static const platform::ImageRef none;
    if (tyretype == kDryTyres) return dry;
    if (tyretype == kWetTyres) return wet;
    return none;
}

// Goes by the career's player id, whereas the highlights in Draw and DrawMini go by controller.
bool IsPlayersCar(const TCar& car) {
    return car.mydriver && car.mydriver->id == core::Career().PlayerId;
}

// A bar of a tag: its black background is drawn before all three.
void DrawTagBar(int x, int y, double value, int r, int g, int b) {
    // Half a pixel per unit: a value of 80 gives a bar 40 wide, and 100 gives 50, which leaves a
    // one-pixel border inside the 52 by 8 background.
    platform::SetColor(r, g, b);
    if (value > 0)
        platform::DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(value / 2), 6);
}

}  // namespace

// Particles get a pass of their own after all the cars, so smoke and spray lie over every car and
// not just over those drawn earlier. A replay shows none.
void TCar::DrawAll(float tween) {
    if (!list) return;
    for (const Ref& car : *list) car->Draw(tween);
    if (SessionTrack().mode != kModeReplay) {
        for (const Ref& car : *list) car->DrawParticles(tween);
    }
    // Scale and rotation are drawing state that outlasts this call, so they are put back for
    // whatever is drawn next.
    platform::SetScale(1, 1);
    platform::SetRotation(0);
}

void TCar::DrawAllMini() {
    if (!list) return;
    for (const Ref& car : *list) car->DrawMini();
    platform::SetScale(1, 1);
    platform::SetRotation(0);
}

// Draws one car between its previous and its current step, as tween says. A track position becomes
// a screen position by scaling and adding the view: with view.x -100 and scale 0.5, a car at 400
// lands at 100. The car, ghost and tag are skipped when that point is off screen, but the running
// order is not.
void TCar::Draw(float tween) {
    TTrack& track = SessionTrack();
    const float s = track.scale;
    const ScreenPoint view = BlendedView(tween);
    const float px = Blend(x, oldx, tween), py = Blend(y, oldy, tween);
    const float cx = view.x + px * s, cy = view.y + py * s;
    platform::SetScale(s, s);
    core::SetDrawing(255, 255, 255, 1);
    platform::SetRotation(direction);
    // A computer car that is out of fuel or fully damaged is shown half transparent.
    if (controller == 0 && (fuel == 0 || damage == 100)) platform::SetAlpha(0.5f);
    if (OnScreen(cx, cy)) {
        platform::DrawImage(img, cx, cy);
        // The ghost runs until its index reaches the last frame: in a lap of 200 frames, index 199
        // ends it. The size is cast to int because the index can be -1, which an unsigned
        // comparison would turn into a huge number.
        const bool ghostRuns =
            !l_GhostLap.empty() && link_CurrentGhostFrame != static_cast<int>(l_GhostLap.size()) - 1;
        if (ghostRuns && track.mode == kModeDriving && track.racestatus == kRacePractice) {
            platform::SetAlpha(0.5f);
            platform::SetRotation(gdirection);
            platform::DrawImage(img, view.x + Blend(gx, oldgx, tween) * s,
                                view.y + Blend(gy, oldgy, tween) * s);
        }
        // The start highlight sits 7 track units behind the car's centre and fades with the start
        // lights' alpha. Adding 180 to the direction points backwards.
        if (controller == 1 && track.lightsalpha > 0) {
            platform::SetAlpha(track.lightsalpha);
            platform::SetRotation(direction);
            platform::DrawImage(core::Res().ImgHiLite,
                                cx + static_cast<float>(CosDeg(direction + 180) * 7 * s),
                                cy + static_cast<float>(SinDeg(direction + 180) * 7 * s));
        }
        // The tag and its text must stay upright whichever way the car points.
        platform::SetRotation(0);
        if (infoalpha > 0) DrawTag(view.x, view.y, px, py, s);
    }
    platform::SetRotation(0);
    if (track.mode == kModeReplay) return;
    // Draw runs for every car, but the player's car alone brings up the running order, so the
    // panel is drawn once per frame. It shares that car's infoalpha and fades together with its
    // tag.
    if (infoalpha > 0 && IsPlayersCar(*this) && track.racestatus != kRacePractice) DrawRunningOrder();
    platform::SetAlpha(1);
}

// The tag hangs from a point 5 pixels right of and 90 above the car. Only the car's position is
// scaled; the offsets and sizes are plain pixels, so the tag stays readable at any zoom.
void TCar::DrawTag(float vx, float vy, float px, float py, float s) {
    const core::AppState& app = core::App();
    const core::Resources& res = core::Res();
    const int tx = static_cast<int>(vx + px * s + 5);
    const int ty = static_cast<int>(vy + py * s - 90);
    const float alpha = static_cast<float>(infoalpha);
    platform::SetScale(1, 1);
    core::DrawPanel(tx - 40, ty - 5, 82, 75, 255, 255, 255, app.panalpha * alpha);
    platform::SetAlpha(alpha);
    platform::SetColor(0, 0, 0);
    // The backgrounds start at ty + 24, 38 and 52, one pixel above the damage, fuel and tyre bars
    // drawn below. Moving a bar means moving its background too.
    for (int row = 0; row < 3; ++row)
        platform::DrawRect(static_cast<float>(tx - 19), static_cast<float>(ty + 24 + 14 * row), 52, 8);
    DrawTagBar(tx - 18, ty + 25, damage, 255, 0, 0);
    platform::DrawImage(res.ImgDamage, static_cast<float>(tx - 35), static_cast<float>(ty + 20));
    DrawTagBar(tx - 18, ty + 39, fuel, 150, 250, 80);
    platform::DrawImage(res.ImgFuel, static_cast<float>(tx - 35), static_cast<float>(ty + 35));
    DrawTagBar(tx - 18, ty + 53, tyrewear, 100, 100, 100);
    platform::SetColor(255, 255, 255);
    platform::DrawImage(TyrePicture(tyretype, res.ImgTyreSmallDry, res.ImgTyreSmallWet),
                        static_cast<float>(tx - 34), static_cast<float>(ty + 50));
    const std::string name = mydriver ? mydriver->name : std::string();
    DrawText(app.FontSmall, name, tx - app.FontSmall.TextWidth(name) / 2, ty - 20);
    // The text is worked out only while driving; in other modes the tag keeps showing what was
    // last stored.
    if (SessionTrack().mode == kModeDriving) RefreshTagText();
    DrawText(app.FontMedium, strpittime, tx - app.FontMedium.TextWidth(strpittime) / 2, ty - 4);
}

// A car standing in its bay shows its running stop time, which stays for
// 3.5 s after it leaves; otherwise its position.
void TCar::RefreshTagText() {
    const int now = GameTime();
    // pittimedisplay follows the clock during a stop, so a car that was last standing at 60000
    // shows its stop time up to 63500 and its place after that. The large negative start value
    // lets a new car show its place at once.
    if (pitstop == 0 && now > pittimedisplay + 3500) {
        strpittime = GetPositionString();
        return;
    }
    if (pitstop > 0) {
        pittime = now - pitstop;
        pittimedisplay = now;
    }
    strpittime = core::FormatTime(pittime, 1);
}

// Reads the list without checking it, so it must exist; DrawAll has made sure of that before it
// calls Draw. The rows follow list order, and the number shown is the place stored in each car, so
// the two agree only while the list is sorted.
void TCar::DrawRunningOrder() {
    const core::AppState& app = core::App();
    const float alpha = static_cast<float>(infoalpha);
    platform::SetAlpha(alpha);
    platform::SetScale(1, 1);
    core::DrawPanel(15, app.screenh - 345, 200, 330, 255, 255, 255, app.panalpha * alpha);
    platform::SetColor(255, 255, 255);
    // Icons first, then the texts: each pass keeps to one texture.
    int row = 0;
    for (const Ref& car : *list) {
        // Rows are 16 pixels apart and measured from the bottom of the screen: at a height of 768
        // they start at 428 and 444. The text pass must use the same formula to stay beside its
        // icon.
        const int y = app.screenh - 340 + 16 * row++;
        platform::DrawImage(TyrePicture(car->tyretype, core::Res().ImgTyreDry, core::Res().ImgTyreWet), 22,
                            static_cast<float>(y + 1));
    }
    row = 0;
    for (const Ref& car : *list) {
        const int y = app.screenh - 340 + 16 * row++;
        // Set again for each row, or the player's yellow would carry over to the names below.
        platform::SetColor(255, 255, 255);
        if (IsPlayersCar(*car)) platform::SetColor(255, 255, 0);
        const std::string name = car->mydriver ? car->mydriver->name : std::string();
        DrawText(app.FontSmall, std::to_string(car->position) + " " + name, 40, y);
    }
}

// Particles are drawn where the last step left them, without blending, and cut to whole pixels.
// Their own scale is multiplied by the zoom so they grow and shrink with the track.
void TCar::DrawParticles(float tween) {
    const float s = SessionTrack().scale;
    const ScreenPoint view = BlendedView(tween);
    const platform::ImageRef& spark = Race().ImgSpark;
    platform::SetRotation(0);
    for (const TParticle& particle : l_particles) {
        const float sx = static_cast<float>(static_cast<int>(view.x + particle.x * s));
        const float sy = static_cast<float>(static_cast<int>(view.y + particle.y * s));
        if (!OnScreen(sx, sy)) continue;
        platform::SetColor(particle.r, particle.g, particle.b);
        platform::SetAlpha(particle.alpha);
        platform::SetScale(particle.scale * s, particle.scale * s);
        platform::DrawImage(spark, sx, sy);
    }
    // From here on comes the rain light, which sports cars don't have.
    if (!sportsname.empty()) return;
    // The light is on for 200 ms and off for 200 ms: at game time 1300 the remainder is 100 and it
    // is lit, at 1500 it is 300 and dark. All cars blink together because they share the clock.
    if (Wetness() > 0.2f && GameTime() % 400 < 200) {
        const float px = Blend(x, oldx, tween), py = Blend(y, oldy, tween);
        // The light is fixed to the car, 24 units behind its centre, so unlike the particles it
        // uses the blended position and doesn't jitter against the picture.
        const float lx = view.x + static_cast<float>(px - CosDeg(direction) * 24) * s;
        const float ly = view.y + static_cast<float>(py - SinDeg(direction) * 24) * s;
        if (!OnScreen(lx, ly)) return;
        platform::SetColor(255, 0, 0);
        // One picture is drawn twice: first wide and faint as a glow, then small and strong as the
        // lamp itself.
        platform::SetAlpha(0.2f);
        platform::SetScale(0.75f * s, 0.75f * s);
        platform::DrawImage(spark, lx, ly);
        platform::SetAlpha(0.8f);
        platform::SetScale(0.15f * s, 0.15f * s);
        platform::DrawImage(spark, lx, ly);
    }
}

// One map pixel covers 16 track units, so a car at x 800 stands 50 pixels right of the map's
// offset.
void TCar::DrawMini() {
    const TTrack& track = SessionTrack();
    core::SetDrawing(255, 255, 255, 1);
    const float mx = static_cast<float>(track.mapoffsetx + x / 16);
    const float my = static_cast<float>(track.mapoffsety + y / 16);
    // Drawn before the car's picture so that the player's marker lies underneath it.
    if (controller == 1) {
        platform::SetScale(0.3f, 0.3f);
        platform::DrawImage(core::Res().ImgHiLite, mx - static_cast<float>(CosDeg(direction) * 2),
                            my - static_cast<float>(SinDeg(direction) * 2));
    }
    platform::SetRotation(direction);
    platform::SetScale(0.4f, 0.4f);
    platform::DrawImage(img, mx, my);
}

}  // namespace race
