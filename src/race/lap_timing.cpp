// Timing lines, laps, lap times and when a car's session is over.
#include <algorithm>

#include "core/format.hpp"
#include "core/screen_message.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/geometry.hpp"
#include "race/pit_radio.hpp"
#include "support/log.hpp"

namespace race {

namespace {

constexpr double kInfoShown = 5;

// A line whose second end is not placed yet would reach to (-1, -1).
bool Placed(const TWayLine& line) {
    return line.x2 > -1;
}

// Tests the whole path from the old to the present position, so a fast car cannot jump over a line
// between two steps.
bool Crosses(const TCar& car, const TWayLine& line) {
    return GetIntercept(static_cast<float>(car.oldx), static_cast<float>(car.oldy), static_cast<float>(car.x),
                        static_cast<float>(car.y), static_cast<float>(line.x1), static_cast<float>(line.y1),
                        static_cast<float>(line.x2), static_cast<float>(line.y2))
               .intercept == 1;
}

void ShowGap(const std::string& sign, int gap, const platform::ImageRef& picture) {
    core::TScreenMessage::Create(100, 0, sign + core::FormatTime(gap, 0), picture, 3500, 1);
}

// The gap to the car ahead (for the player) or behind (when the player leads).
void ShowGapMessages(TCar& car, TTrack& track) {
    // Read before lastcartime is overwritten below, or the gap would come out as zero.
    const int gap = GameTime() - track.lastcartime;
    const TCar::Ref player = TCar::SelectByDriverId(core::Career().PlayerId);
    if (player.get() == &car) {
        if (car.position > 1) {
            // The car that crossed last may have left the session: no message then.
            if (const TCar::Ref last = TCar::SelectByDriverId(track.lastcar)) ShowGap("-", gap, last->img);
        }
        car.lapstartdamage = car.damage;
    } else if (player && player->position == 1 && car.position == 2) {
        ShowGap("+", gap, car.img);
    }
    // Only a car on the player's lap or one lap ahead becomes the reference for the next gap. With
    // the player on 5 laps, a car on 5 or 6 counts, while one on 4 leaves the reference alone.
    if (player &&
        (car.lapscomplete == player->lapscomplete || car.lapscomplete == player->lapscomplete + 1)) {
        track.lastcartime = GameTime();
        track.lastcar = car.mydriver->id;
    }
}

}  // namespace

void TCar::CheckWayLines() {
    TTrack& track = SessionTrack();
    int lineCount = 0;
    // Unplaced lines are left out, so lineCount equals the last line's id as long as the placed
    // ids run from 1 without a gap.
    for (const TWayLine& line : track.l_waylines) lineCount += Placed(line) ? 1 : 0;
    for (const TWayLine& line : track.l_waylines) {
        if (!Placed(line) || !Crosses(*this, line)) continue;
        if (line.id == lastwayline + 1) {
            lastwayline = line.id;
            // Reached only while lastwayline is 0, so this opens the first lap and no lap is
            // completed yet.
            if (line.id == 1) {
                StartLapClock();
                lapscomplete = 0;
                lapstartdamage = damage;
            } else if (line.id == lineCount && track.racestatus == kRaceRunning && controller == 1) {
                infoalpha = kInfoShown;
            } else if (line.id == lineCount - 2 && controller == 1 && lapscomplete < track.totallaps - 1) {
                support::LogMessage("fuelconsumption=" + std::to_string(fuelconsumption));
                support::LogMessage("fuel=" + std::to_string(fuel));
                // Warns when the fuel left covers less than two laps: at 12 a lap, 23 triggers it
                // and 24 does not. The test above zero skips a figure turned negative by fuel
                // added during the lap.
                if (fuelconsumption > 0 && fuel < 2 * fuelconsumption && core::Options().radio != 0) {
                    RadioFuelLow();
                    infoalpha = kInfoShown;
                }
            }
        } else if (line.id == 1) {
            if (lastwayline == lineCount) CompleteLap();
            StartLapClock();
        }
    }
}

void TCar::CompleteLap() {
    TTrack& track = SessionTrack();
    lastwayline = 1;
    // Needs a reading from an earlier lap end: 60 then and 48 now gives 12.
    if (fuellastlap > 0) fuelconsumption = fuellastlap - fuel;
    fuellastlap = fuel;
    support::LogMessage(mydriver->name + " fuel consumption:" + std::to_string(fuelconsumption));
    // After the last lap further crossings still refresh the fuel figures, but no laps or times.
    if (lapscomplete < track.totallaps) {
        lapscomplete += 1;
        lastlaptime = GameTime() - lapstarttime;
        mydriver->l_laptimes.push_back(std::to_string(lastlaptime));
        track.UpdateRaceInfoTable();
        // Zero stands for no time yet, here and in the track record.
        if (lastlaptime < bestlaptime || bestlaptime == 0) {
            bestlaptime = lastlaptime;
            if (bestlaptime < track.laprecord || track.laprecord == 0) {
                track.laprecord = bestlaptime;
                track.lapholder = mydriver->id;
            }
            // A new best drops the old ghost in every session, but only practice records a new
            // one.
            l_GhostLap.clear();
            if (track.racestatus == kRacePractice) CaptureGhostLap();
            if (track.racestatus == kRaceQualifying) mydriver->qualifyingtime = bestlaptime;
        }
        ResetGhostLap();
        if (mydriver->id == core::Career().PlayerId) RadioTime(lastlaptime);
        if (track.racestatus == kRaceRunning) ShowGapMessages(*this, track);
    }
    // The zero test keeps a later crossing from overwriting the finishing time.
    if (lapscomplete == track.totallaps && mydriver->lastracetime == 0) {
        mydriver->lastracetime = GameTime() - track.racestarttime;
    }
}

void TCar::StartLapClock() {
    lapstarttime = GameTime();
    // This step's frame is recorded after the cars moved: it is the lap's first.
    lapstartframe = static_cast<int>(l_ReplayFrames.size());
}

// The frames since the lap clock last started: a lap clock restarted by an
// incomplete lap leaves that broken lap out, though its frames carry the
// same lap number.
void TCar::CaptureGhostLap() {
    // A negative start would become a huge index as std::size_t, so it is raised to 0.
    const std::size_t first = static_cast<std::size_t>(std::max(0, lapstartframe));
    for (std::size_t i = first; i < l_ReplayFrames.size(); ++i) {
        l_GhostLap.push_back(TReplayFrame::Copy(l_ReplayFrames[i]));
    }
}

int TCar::RaceIsOver() const {
    const TTrack& track = SessionTrack();
    if ((track.racestatus == kRaceRunning || track.racestatus == kRacePractice) &&
        lapscomplete >= track.totallaps) {
        return 1;
    }
    // A start at 1000 with a limit of 60000 ends qualifying once GameTime reaches 61000.
    if (track.racestatus == kRaceQualifying && track.racestarttime + track.timelimit - GameTime() <= 0)
        return 1;
    // An empty tank ends any session, while damage of 100 ends it only for controller 0.
    if (fuel <= 0 || (controller == 0 && damage >= 100)) return 1;
    return 0;
}

int TCar::ParadeLapComplete() {
    if (SessionTrack().racestatus != kRaceRunning || !list) return 0;
    for (const Ref& car : *list) {
        if (car->RaceIsOver() == 0) return 0;
    }
    // A finished car still holds this up until it has pitstop set, an empty tank or damage of 100.
    for (const Ref& car : *list) {
        if (car->pitstop == 0 && car->fuel > 0 && car->damage < 100) return 0;
    }
    return 1;
}

}  // namespace race
