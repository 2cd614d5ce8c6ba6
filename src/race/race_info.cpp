// The race information of the player's car: position and lap, the
// qualifying countdown, the lap times and record, the forecast strip, and
// the results screen once the player's race is over.
#include "race/race_info.hpp"

#include <algorithm>
#include <string>

#include "core/app_state.hpp"
#include "core/drawing.hpp"
#include "core/format.hpp"
#include "core/resource_loaders.hpp"
#include "core/resources.hpp"
#include "platform/draw.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "support/locale_text.hpp"
#include "toolkit/gui_functions.hpp"

namespace race {

namespace {

// TCar::DrawInfo paints the top panel, then outside the editor the lap times and the forecast, and
// opens the results once the player's own race is over. The texts live in one shared RaceInfoState
// and are refreshed just before they are drawn. A text that is not refreshed keeps its last value,
// which is why the clocks stand still outside driving mode and why DrawInfo clears them while
// lapscomplete is below zero.
constexpr int kNoRecord = 60000;  // the lap record of a circuit nobody has lapped
constexpr int kForecastWidth = 40, kForecastHeight = 32, kForecastFrames = 4;

const platform::BitmapFont& Medium() {
    return core::App().FontMedium;
}

void DrawAt(const std::string& text, int x, int y) {
    Medium().DrawText(text, static_cast<float>(x), static_cast<float>(y));
}

void DrawCentred(const std::string& text, int y) {
    DrawAt(text, core::App().screenw / 2 - Medium().TextWidth(text) / 2, y);
}

void DrawTopPanel(const TCar& car, int laps) {
    const TTrack& track = SessionTrack();
    const core::AppState& app = core::App();
    const int status = track.racestatus;
    if (status != kRaceRunning && status != kRacePractice && status != kRaceQualifying) return;
    core::DrawPanel(app.screenw / 2 - 85, 15, 170, 60, 255, 255, 255, app.panalpha);
    const std::string position = support::GetLocaleText("Position") + ": " + car.GetPositionString();
    const std::string lap = support::GetLocaleText("Lap") + ": " + std::to_string(laps + 1) + "/" +
                            std::to_string(track.totallaps);
    // Practice shows no position, so its lap line sits alone at 32 instead of 44, where a race has
    // its lap and qualifying its countdown.
    if (status != kRacePractice) DrawCentred(position, 20);
    platform::SetColor(255, 0, 0);
    if (status == kRaceRunning) DrawCentred(lap, 44);
    if (status == kRacePractice) DrawCentred(lap, 32);
    if (status == kRaceQualifying) {
        std::string& countdown = RaceInfo().countdownText;
        // Written only in driving mode, so otherwise the last countdown stays on show; it stops at
        // zero rather than going negative.
        if (track.mode == kModeDriving)
            countdown = core::FormatTime(std::max(0, track.racestarttime + track.timelimit - GameTime()), 0);
        // A fixed left edge keeps the text from shifting as the width of its digits changes.
        DrawAt(countdown, app.screenw / 2 - 45, 44);
    }
}

void RefreshTimeTexts(const TCar& car) {
    RaceInfoState& info = RaceInfo();
    // A start time of zero means the lap clock has not run yet, so the text is left as it is.
    if (car.lapstarttime > 0 && SessionTrack().mode == kModeDriving)
        info.lapTimeText = core::FormatTime(GameTime() - car.lapstarttime, 0);
    if (car.lastlaptime > 0) info.lastLapText = core::FormatTime(car.lastlaptime, 0);
    if (car.bestlaptime > 0) info.bestLapText = core::FormatTime(car.bestlaptime, 0);
}

void DrawTimesPanel(const TCar& car) {
    // Has to come before the rows are built, since they copy these texts.
    RefreshTimeTexts(car);
    const TTrack& track = SessionTrack();
    const core::AppState& app = core::App();
    const RaceInfoState& info = RaceInfo();
    core::DrawPanel(app.screenw - 235, 15, 220, 104, 255, 255, 255, app.panalpha);
    const int column = app.screenw - 130;
    struct Row {
        const char* key;
        int r, g, b;
        std::string value;
    };
    const Row rows[] = {{"Lap Time", -1, 0, 0, info.lapTimeText},
                        {"Best Lap", 0, 150, 0, info.bestLapText},
                        {"Last Lap", 255, 0, 0, info.lastLapText},
                        {"Record", 255, 255, 0, core::FormatTime(track.laprecord, 0)}};
    int y = 20;
    std::string recordLabel;
    for (const Row& row : rows) {
        // A red value of -1 keeps the current colour, so the first row is drawn in whatever was
        // set before the loop.
        if (row.r >= 0) platform::SetColor(row.r, row.g, row.b);
        const std::string label = support::GetLocaleText(row.key) + ":";
        // Labels end at the column and values begin there, so the rows line up whatever the length
        // of the translated words.
        DrawAt(label, column - Medium().TextWidth(label), y);
        DrawAt(row.value, column, y);
        // After the loop this holds the last row's label, Record, whose width places the star to
        // its left.
        recordLabel = label;
        y += 24;
    }
    platform::SetColor(255, 255, 255);
    // The star marks a real record held by the player. The rows start at 20, 44, 68 and 92, so 95
    // puts it beside the last one.
    if (track.laprecord != kNoRecord && track.lapholder == core::Career().PlayerId)
        platform::DrawImage(core::Res().ImgStar,
                            static_cast<float>(column - Medium().TextWidth(recordLabel) - 18), 95);
}

// towards is 1 for right and -1 for left. Three black lines, each shorter than the last, form the
// point, and two white ones inside them leave a black outline.
void DrawArrowhead(int marker, int y0, int towards) {
    const auto line = [&](int step, int top, int bottom) {
        const float x = static_cast<float>(marker + towards * step);
        platform::DrawLine(x, static_cast<float>(y0 + top), x, static_cast<float>(y0 + bottom));
    };
    platform::SetColor(0, 0, 0);
    line(1, 40, 45);
    line(2, 41, 44);
    line(3, 42, 43);
    platform::SetColor(255, 255, 255);
    line(1, 41, 44);
    line(2, 42, 43);
}

void DrawForecast() {
    const core::AppState& app = core::App();
    RaceInfoState& info = RaceInfo();
    const TWeather* weather = Race().Weather.get();
    // Without weather the strip shows a clear sky that is not changing.
    const int cloud = weather ? weather->cloud : 0;
    const int cloudinc = weather ? weather->cloudinc : 0;
    const int x0 = app.screenw - 70, y0 = app.screenh - 70, now = GameTime();
    // Cloud below 50 shows frame 0, 50 to 99 frame 1, and 100 or more frame 3.
    info.ForecastFrame = cloud >= 100 ? 3 : cloud >= 50 ? 1 : 0;
    // In the first five seconds the warning time is held at -5000, so the test below compares now
    // with 0 and an old warning cannot flash.
    if (now < SessionTrack().racestarttime + 5000) info.ForecastWarnTime = -5000;
    // For five seconds after a warning, the first half of each second drops green and blue to 0
    // and turns the panel red.
    const int c = now < info.ForecastWarnTime + 5000 && now % 1000 < 500 ? 0 : 255;
    core::DrawPanel(x0 - 5, y0 - 5, 60, 60, 255, c, c, app.panalpha);
    core::SetDrawing(255, 255, 255, 1);
    if (!info.ImgForecast) LoadForecastImage();
    platform::DrawImage(info.ImgForecast, static_cast<float>(x0 + 5), static_cast<float>(y0 + 5),
                        info.ForecastFrame);
    // Scales cloud to the bar's 40 pixels: 150 gives 40, 75 gives 20.
    const float m = static_cast<float>(std::clamp(cloud, 1, 150)) * 0.26666668f;
    platform::SetColor(0, 0, 0);
    platform::DrawRect(static_cast<float>(x0 + 4), static_cast<float>(y0 + 40), 42, 6);
    const float gx = static_cast<float>(x0 + 5), gy = static_cast<float>(y0 + 41);
    platform::SetColor(64, 64, 255);
    // Drawn from widest to narrowest, each over the left of the one before, which leaves yellow up
    // to 13.2, grey up to 26.4 and blue to the end. Cloud 50 and 100 fall close to these borders,
    // at about 13.3 and 26.7.
    platform::DrawRect(gx, gy, 40, 4);
    platform::SetColor(128, 128, 128);
    platform::DrawRect(gx, gy, 26.4f, 4);
    platform::SetColor(255, 255, 0);
    platform::DrawRect(gx, gy, 13.2f, 4);
    const int marker = x0 + 4 + static_cast<int>(m);
    platform::SetColor(0, 0, 0);
    platform::DrawRect(static_cast<float>(marker - 1), static_cast<float>(y0 + 39), 3, 8);
    platform::SetColor(255, 255, 255);
    platform::DrawLine(static_cast<float>(marker), static_cast<float>(y0 + 40), static_cast<float>(marker),
                       static_cast<float>(y0 + 45));
    // No arrow is drawn towards an end of the scale the marker has already reached.
    if (cloudinc > 0 && cloud < 150) DrawArrowhead(marker, y0, 1);
    if (cloudinc < 0 && cloud > 1) DrawArrowhead(marker, y0, -1);
}

// Once the player's race is over the results table shows over the circuit
// and is kept up to date while the others finish.
void ShowResults() {
    RaceInfoState& info = RaceInfo();
    toolkit::zim_SetScreen("screen_raceinfo", 1);
    TTrack& track = SessionTrack();
    // The table is rebuilt at most about twice a second, though the screen is refreshed on every
    // call.
    if (GameTime() > info.RaceInfoRefreshTime + 500) {
        if (track.racestatus == kRaceRunning || track.racestatus == kRaceQualifying)
            track.UpdateRaceInfoTable();
        info.RaceInfoRefreshTime = GameTime();
    }
    toolkit::zim_RefreshGUI();
}

}  // namespace

RaceInfoState& RaceInfo() {
    static RaceInfoState state;
    return state;
}

void LoadForecastImage() {
    RaceInfo().ImgForecast = core::LoadAnimImageFile("Media/Weather/Forecast.png", kForecastWidth,
                                                     kForecastHeight, 0, kForecastFrames);
}

void TCar::DrawInfo() {
    const TTrack& track = SessionTrack();
    // In debug mode the whole display stays hidden unless ShowCarInfo is set.
    if (core::App().debug != 0 && Race().ShowCarInfo == 0) return;
    // The panel adds 1 to this, so the cap keeps a finished race of 10 laps at 10/10 instead of
    // 11/10.
    const int laps = std::min(lapscomplete, track.totallaps - 1);
    DrawTopPanel(*this, laps);
    // lapscomplete turns 0 when the first timing line is crossed; until then texts left from
    // earlier driving are dropped.
    if (lapscomplete < 0) {
        RaceInfoState& info = RaceInfo();
        info.lapTimeText.clear();
        info.lastLapText.clear();
        info.bestLapText.clear();
    }
    if (track.mode != kModeEditing) {
        DrawTimesPanel(*this);
        DrawForecast();
    }
    // A test drive in the editor has no results: their continue would end
    // the editor with the circuit unsaved.
    if (track.editing == 1) return;
    // Other drivers' cars never open the results, even when their own race is over.
    if (mydriver && mydriver->id == core::Career().PlayerId && RaceIsOver() != 0) ShowResults();
}

}  // namespace race
