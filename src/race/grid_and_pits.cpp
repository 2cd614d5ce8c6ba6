// Starting places, pit bays and the pit stop itself, tyre changes.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/resources.hpp"
#include "platform/random.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/car_sounds.hpp"
#include "race/geometry.hpp"
#include "race/speed_factor.hpp"
#include "support/log.hpp"

namespace race {

namespace {

constexpr int kFirstGridTile = 10;  // "Track_10.png" holds places 1 to 4
constexpr int kGridTiles = 6;
constexpr int kFirstPitTile = 18;  // "Track_18.png" holds the bays of teams 1 and 2
constexpr int kPitTiles = 6;
// Places within an unrotated tile, in starting order; PlaceInCell turns them with the tile.
constexpr std::array<std::array<double, 2>, 4> kGridSlots = {{{236, 98}, {167, 157}, {98, 98}, {29, 157}}};
constexpr float kBayReach = 200;
constexpr float kAtBay = 40;
// Counted from lastpitstop. Without this rest a car just released, still standing in its bay,
// would be caught again at once.
constexpr int kBayRestMs = 10000;

struct CellPoint {
    double x = 0;
    double y = 0;
};

// A point of an unrotated tile, turned with the tile and placed in the world.
CellPoint PlaceInCell(const TTrack& track, int column, int row, int rotation, double lx, double ly) {
    // The remainder matters: a rotation of 360 would exceed all three thresholds and turn the
    // point three times instead of not at all.
    RotateTilePoint(lx, ly, rotation % 360, static_cast<int>(track.mastertilesize));
    return {lx + static_cast<int>(column * track.mastertilesize),
            ly + static_cast<int>(row * track.mastertilesize)};
}

std::string TrackTileName(int number) {
    return "Track_" + std::to_string(number) + ".png";
}

const TTile* TrackTileAt(const TTrack& track, int column, int row) {
    return PaletteTile(track.tileset.tracktile_array, track.tile_level[1][column][row].id);
}

// Calls visit(column, row, cell) for every track-level cell whose tile has the
// name, columns outer and rows inner.
template <typename Visit>
void ForEachTrackTile(const TTrack& track, const std::string& name, Visit visit) {
    for (int column = 0; column < track.trackw; ++column) {
        for (int row = 0; row < track.trackh; ++row) {
            const TTile* tile = TrackTileAt(track, column, row);
            if (tile && tile->name == name) visit(column, row, track.tile_level[1][column][row]);
        }
    }
}

// Takes off a single turn and leaves 360 itself alone: 450 becomes 90.
float WrapAbove360(float angle) {
    return angle > 360 ? angle - 360 : angle;
}

// Tile t holds the positions 4t + 1 to 4t + 4, so slot 1 of tile 2 takes the car in position 10.
// Positions without a car leave their slot empty.
void PlaceOnGrid(TTrack& track) {
    for (int tile = 0; tile < kGridTiles; ++tile) {
        ForEachTrackTile(
            track, TrackTileName(kFirstGridTile + tile), [&](int column, int row, const TTileData& cell) {
                for (std::size_t slot = 0; slot < kGridSlots.size(); ++slot) {
                    const TCar::Ref car = TCar::GetCarByPosition(tile * 4 + static_cast<int>(slot) + 1);
                    if (!car) continue;
                    const CellPoint place = PlaceInCell(track, column, row, cell.rotation,
                                                        kGridSlots[slot][0], kGridSlots[slot][1]);
                    car->x = place.x;
                    car->y = place.y;
                    car->direction = static_cast<float>(cell.rotation);
                    car->nextwp = nullptr;
                }
            });
    }
}

// The car must have a driver. Setting pitting comes last because FindPitBay clears it for the
// player and doesn't set it for the other cars.
void StartInBay(TCar& car) {
    car.fuel = car.mydriver->id == core::Career().PlayerId ? 50 : 70;
    car.FindPitBay(car.x, car.y, 1);
    car.pitting = 1;
}

TWayPoint* NearestPitWaypoint(TTrack& track, const TCar& car) {
    return track.GetNearestWaypoint(static_cast<int>(car.x), static_cast<int>(car.y), track.l_pitwaypoints,
                                    0);
}

}  // namespace

// In practice only the player's car is placed, in qualifying every car starts from its bay, and
// otherwise the cars line up on the grid. StartInBay goes before the waypoint search, which starts
// from the position it sets.
void TCar::ResetStartingPositions() {
    support::LogMessage("ResetStartingPositions");
    TTrack& track = SessionTrack();
    if (track.tileset.tracktile_array.empty() || !list) return;
    if (track.racestatus == kRacePractice) {
        if (const Ref human = SelectHumanCar()) {
            StartInBay(*human);
            // The car's own world position: the view has not moved to it yet.
            human->nextwp = NearestPitWaypoint(track, *human);
        }
    } else if (track.racestatus == kRaceQualifying) {
        for (const Ref& car : *list) {
            StartInBay(*car);
            const TWayPoint* nearest = NearestPitWaypoint(track, *car);
            car->nextwp = nearest ? track.GetWayPoint(nearest->id + 1, track.l_pitwaypoints) : nullptr;
        }
    } else {
        PlaceOnGrid(track);
    }
}

// With place 0 a car is taken in only when it is near its bay and rested; any other value puts it
// there from wherever it is. The return value is 0 either way: the outcome is in bayx, bayy and
// the car's own fields.
int TCar::FindPitBay(double& bayx, double& bayy, int place) {
    TTrack& track = SessionTrack();
    if (track.tileset.tracktile_array.empty()) return 0;
    // The player's flag is decided afresh on each call, and set again below only if his bay is in
    // reach. Once he has done all his laps it is left as it was.
    if (controller == 1 && lapscomplete < track.totallaps) pitting = 0;
    const int team = mydriver ? mydriver->team : 0;
    if (team < 1 || team > kPitTiles * 2) return 0;
    const bool oddTeam = team % 2 == 1;
    // Two teams share a tile and the second driver stands 60 further along: teams 3 and 4 both use
    // tile 19, with their second drivers at 92 and 223.
    const double bayX = (oddTeam ? 32 : 163) + (mydriver->drivernumber == 2 ? 60 : 0);
    const double bayY = 61;
    ForEachTrackTile(track, TrackTileName(kFirstPitTile + (team - 1) / 2),
                     [&](int column, int row, const TTileData& cell) {
                         const CellPoint bay = PlaceInCell(track, column, row, cell.rotation, bayX, bayY);
                         const float distance = DistanceFromCar(*this, bay.x, bay.y);
                         const bool inReach =
                             place != 0 || (distance < kBayReach && GameTime() > lastpitstop + kBayRestMs);
                         if (!inReach) return;
                         if (controller == 1) pitting = 1;
                         bayx = bay.x;
                         bayy = bay.y;
                         // Between kAtBay and kBayReach the caller only learns where the bay is;
                         // the car is not moved yet.
                         if (place == 0 && distance >= kAtBay) return;
                         x = bay.x;
                         y = bay.y;
                         direction = static_cast<float>(cell.rotation + 180);
                         // A pitstop of 0 means the stop has not begun. The first call in the bay
                         // starts it, and later calls go to StandInBay; the added 1 keeps the
                         // start time from being 0.
                         if (pitstop == 0) {
                             support::LogMessage("Enter pit bay");
                             minimumpit = 1000 + platform::Rand(1, 100);
                             if (controller == 1 && RaceIsOver() == 0) track.PitStop();
                             pitstop = GameTime() + 1;
                         } else {
                             StandInBay(track.GetWayPoint(1, track.l_pitwaypoints), cell.rotation);
                         }
                     });
    return 0;
}

// One step of the stop: holds the car still, repairs and refuels a little, and releases it once
// the work and the minimum time are done. After the end of the race the car is never released.
void TCar::StandInBay(const TWayPoint* pitEntry, int tileRotation) {
    const TTrack& track = SessionTrack();
    const bool finished = RaceIsOver() != 0;
    if (!finished) infoalpha = 5;
    speed = drift = steer = 0;
    xvel = yvel = 0;
    direction = WrapAbove360(static_cast<float>(180 + tileRotation));

    // Face the pit exit, away from the entry.
    if (pitEntry) {
        const int rotation = tileRotation % 360;
        if ((rotation == 0 && x > pitEntry->x) || (rotation == 90 && y > pitEntry->y) ||
            (rotation == 180 && x < pitEntry->x) || (rotation == 270 && y < pitEntry->y)) {
            direction = WrapAbove360(direction + 180);
            // This shift doesn't add up over the steps, since FindPitBay puts the car back on the
            // bay point before each call.
            if (rotation == 0) x += 10;
            if (rotation == 90) y += 10;
            if (rotation == 180) x -= 10;
            if (rotation == 270) y -= 10;
        }
    }

    const double sf = GetSpeedFactor();
    const double rate = controller == 1 ? 0.25 - core::Career().relpitcrew / 1000.0 : 0.2;
    // Stopping at exactly 0 lets the test for release compare damage with 0.
    damage = std::max(0.0, damage - rate * sf);
    fuel += rate * sf;

    double target = 0;
    if (controller == 1) {
        target = static_cast<int>(track.pitstop_fuel);
    } else {
        ComChooseTyre();
        // Fuel for the laps left with a margin of 2.5 a lap: a consumption of 4 with 10 laps to go
        // gives 65, capped at 100.
        target =
            fuelconsumption < 1
                ? 100
                : std::min(100, static_cast<int>((fuelconsumption + 2.5) * (track.totallaps - lapscomplete)));
        if (track.racestatus == kRaceQualifying) target = 50;
    }
    // A stop doesn't drain the tank to a lower target: with 60.3 in it and a target of 50 the
    // target becomes 60, and only the fraction is dropped.
    if (target < fuel) target = static_cast<int>(fuel);
    if (fuel >= target) fuel = target;

    if (!finished && !platform::ChannelPlaying(core::App().FxChannel)) {
        PlayCarEffect(*this, controller == 1, core::Res().SndPits, 100);
    }
    // Fuel can be compared for equality because it was set to the target on reaching it. Clearing
    // pitstop lets the next visit begin a new stop, and lastpitstop starts the rest period.
    if (damage == 0 && fuel == target && GameTime() > pitstop + minimumpit && !finished) {
        support::LogMessage("Exit pit bay");
        pitstop = 0;
        steer = speed = drift = 0;
        lastpitstop = GameTime();
    }
}

// Replaces the short minimum time FindPitBay set on entry. For the player a relpitcrew of 60 adds
// 400 to the base time; the other cars add a random amount.
void TCar::ChangeTyre(int type) {
    tyretype = type;
    tyrewear = 100;
    minimumpit = static_cast<int>(core::RaceTuning().tyrechangetime);
    minimumpit += controller == 1 ? (100 - core::Career().relpitcrew) * 10 : platform::Rand(1, 750);
}

void TCar::SetTyresAll() {
    if (!list) return;
    for (const Ref& car : *list) car->ComChooseTyre();
}

// Only turns the volumes down and stops no channel. EngineVolume gives 0 outside driving mode, so
// a later DoEngineSound does not undo this for the engines.
void TCar::PauseSound(int /*flag*/) {
    if (!list) return;
    for (const Ref& car : *list) {
        platform::SetChannelVolume(car->chn_Engine1, 0);
        platform::SetChannelVolume(car->chn_Gravel, 0);
    }
}

// Without a car list neither call does anything. With an empty track palette the tyres are still
// chosen, but the cars stay where they are.
void PrepareCarsForSession() {
    TCar::SetTyresAll();
    TCar::ResetStartingPositions();
}

}  // namespace race
