#pragma once
// A small hand-made circuit and a field of teams and drivers in memory, for
// the car tests: a rectangular loop of tarmac cells walled in on both sides,
// with a grid on the top straight and a pit lane above it.
//
//   rows 2      pit lane, columns 6..13 (pit tiles for teams 1..10 at 8..12)
//   rows 3..7   the loop, columns 2..14; grass inside
#include <memory>
#include <string>
#include <vector>

#include "career/driver.hpp"
#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/key_value_file.hpp"
#include "core/tuning.hpp"
#include "platform/clock.hpp"
#include "platform/random.hpp"
#include "race/car.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"

namespace race::test {

inline constexpr int kCell = 256;

inline std::string EngineIni() {
    return std::string(KORVANTA_SOURCE_DIR) + "/data/Settings/Engine.ini";
}

// The shipped tuning file with the built-in replacements, as the start-up
// sequence leaves it, and the game clock at 0.
inline void UseShippedTuning() {
    core::App().updatespersecond = 50;
    core::ReadRaceTuning(EngineIni().c_str());
    core::ApplyBuiltInTuning();
    CarModelState& cars = Cars();
    cars.collisionangle = core::LoadFloatVariable(EngineIni(), "collisionangle", 0, 90);
    cars.collisioncheckdist = core::LoadFloatVariable(EngineIni(), "collisioncheckdist", 0, 100);
    cars.collisionsize = core::LoadFloatVariable(EngineIni(), "collisionsize", 0, 100);
    core::Options() = core::OptionsState{};
    core::Career() = core::CareerState{};
    core::App().GameTime = 0;
}

inline platform::PixmapRef SolidPixmap(int r, int g, int b) {
    auto map = platform::CreatePixmap(kCell, kCell);
    const std::uint32_t colour = platform::MakeArgb(r, g, b);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) map->WritePixel(x, y, colour);
    return map;
}

// Palette numbers of the hand-made track tiles: "Track_<n>.png" is number n.
inline constexpr int kTarmacTile = 1;
inline constexpr int kPitLaneTile = 2;
inline constexpr int kGridTile = 10;  // 10..15
inline constexpr int kPitTile = 18;   // 18..23

inline TTileSet MakeTileSet() {
    TTileSet set;
    TTile grass;
    grass.name = "Ground_1.png";
    grass.imgpat = SolidPixmap(0, 255, 0);
    set.basetile_array.push_back(grass);
    const platform::PixmapRef tarmac = SolidPixmap(128, 128, 128);
    const platform::PixmapRef pitLane = SolidPixmap(0, 0, 255);
    for (int n = 0; n < 24; ++n) {
        TTile tile;
        tile.id = n;
        tile.name = "Track_" + std::to_string(n) + ".png";
        tile.imgpat = n == kPitLaneTile || n >= kPitTile ? pitLane : tarmac;
        set.tracktile_array.push_back(tile);
    }
    return set;
}

inline void PutTile(TTrack& track, int column, int row, int tile, int rotation = 0) {
    track.tile_level[1][column][row] = TTileData{tile, rotation, -1, -1};
}

inline void AddWall(TTrack& track, const std::vector<std::pair<int, int>>& corners) {
    int id = 0;
    for (const auto& [x, y] : corners) track.l_wallpoints.push_back({id++, x, y});
}

inline void LayTiles(TTrack& track) {
    for (int column = 0; column < kGridColumns; ++column)
        for (int row = 0; row < kGridRows; ++row) track.tile_level[0][column][row] = TTileData{0, 0, -1, -1};
    for (int column = 2; column <= 14; ++column) {
        PutTile(track, column, 3, kTarmacTile);
        PutTile(track, column, 7, kTarmacTile);
    }
    for (int row = 4; row <= 6; ++row) {
        PutTile(track, 2, row, kTarmacTile);
        PutTile(track, 14, row, kTarmacTile);
    }
    // Places 1 to 4 nearest the start line, 17 to 20 furthest back.
    for (int n = 0; n < 5; ++n) PutTile(track, 6 - n, 3, kGridTile + n);
    for (int column = 6; column <= 13; ++column) PutTile(track, column, 2, kPitLaneTile);
    for (int n = 0; n < 5; ++n) PutTile(track, 8 + n, 2, kPitTile + n);
}

inline void LayLines(TTrack& track) {
    const int top = 3 * kCell + kCell / 2;
    const int bottom = 7 * kCell + kCell / 2;
    const int left = 2 * kCell + kCell / 2;
    const int right = 14 * kCell + kCell / 2;
    int id = 1;
    for (int column = 7; column <= 13; ++column)
        track.l_waypoints.push_back({id++, column * kCell + 128, top});
    track.l_waypoints.push_back({id++, right - 40, top + 40});
    for (int row = 4; row <= 6; ++row) track.l_waypoints.push_back({id++, right, row * kCell + 128});
    track.l_waypoints.push_back({id++, right - 40, bottom - 40});
    for (int column = 13; column >= 3; --column)
        track.l_waypoints.push_back({id++, column * kCell + 128, bottom});
    track.l_waypoints.push_back({id++, left + 40, bottom - 40});
    for (int row = 6; row >= 4; --row) track.l_waypoints.push_back({id++, left, row * kCell + 128});
    track.l_waypoints.push_back({id++, left + 40, top + 40});
    for (int column = 3; column <= 6; ++column)
        track.l_waypoints.push_back({id++, column * kCell + 128, top});

    track.l_pitwaypoints = {{1, 5 * kCell + 128, top},
                            {2, 6 * kCell + 160, top - 70},
                            {3, 7 * kCell + 200, 2 * kCell + 128},
                            {4, 13 * kCell + 60, 2 * kCell + 128},
                            {5, 14 * kCell + 100, top}};

    // The start line reaches over the pit lane, so cars in the pits count laps too.
    track.l_waylines = {{1, 7 * kCell + 128, 2 * kCell, 7 * kCell + 128, 4 * kCell},
                        {2, 14 * kCell, 5 * kCell + 128, 15 * kCell, 5 * kCell + 128},
                        {3, 8 * kCell + 128, 7 * kCell, 8 * kCell + 128, 8 * kCell},
                        {4, 2 * kCell, 5 * kCell + 128, 3 * kCell, 5 * kCell + 128}};
}

inline void LayWalls(TTrack& track) {
    AddWall(track, {{2 * kCell, 3 * kCell},
                    {6 * kCell, 3 * kCell},
                    {6 * kCell, 2 * kCell},
                    {14 * kCell, 2 * kCell},
                    {14 * kCell, 3 * kCell},
                    {15 * kCell, 3 * kCell},
                    {15 * kCell, 8 * kCell},
                    {2 * kCell, 8 * kCell},
                    {2 * kCell, 3 * kCell}});
    AddWall(track, {{3 * kCell, 4 * kCell},
                    {14 * kCell, 4 * kCell},
                    {14 * kCell, 7 * kCell},
                    {3 * kCell, 7 * kCell},
                    {3 * kCell, 4 * kCell}});
}

// The circuit as CurrentTrack, with the given session status and laps.
inline TTrack& InstallTestCircuit(int racestatus = kRaceRunning, int laps = 5) {
    Race().Weather = std::make_unique<TWeather>();
    Race().CurrentTrack = std::make_unique<TTrack>();
    TTrack& track = *Race().CurrentTrack;
    track.tileset = MakeTileSet();
    LayTiles(track);
    LayLines(track);
    LayWalls(track);
    track.mode = kModeDriving;
    track.racestatus = racestatus;
    track.totallaps = laps;
    track.racestarttime = core::App().GameTime;
    return track;
}

// Ten teams of two drivers, ids 1..20, team n seating drivers 2n-1 and 2n.
inline void MakeField() {
    career::TTeam::list.emplace();
    career::TDriver::list.emplace();
    for (int team = 1; team <= 10; ++team) {
        auto t = std::make_shared<career::TTeam>();
        t->id = team;
        t->name = "Team " + std::to_string(team);
        t->driver1 = 2 * team - 1;
        t->driver2 = 2 * team;
        t->handling = t->acceleration = t->topspeed = static_cast<float>(5.0 - team * 0.3);
        career::TTeam::list->push_back(t);
        for (int seat = 1; seat <= 2; ++seat) {
            auto d = std::make_shared<career::TDriver>();
            d->id = 2 * team - 2 + seat;
            d->name = "Driver " + std::to_string(d->id);
            d->team = team;
            d->drivernumber = seat;
            career::TDriver::list->push_back(d);
        }
    }
}

inline std::shared_ptr<career::TDriver> Driver(int id) {
    return career::TDriver::GetDriverById(id);
}

// A fresh session: cars cleared, the field made, the given drivers created
// in grid order.
inline void StartField(const std::vector<int>& driverIds, int humanDriver = 0) {
    TCar::ClearAll();
    MakeField();
    for (int id : driverIds) TCar::Create(id == humanDriver ? 1 : 0, Driver(id), "");
}

}  // namespace race::test
