// A car against the world after its move: map edges, walls, surface and the
// other cars; and the probe with which a computer driver looks ahead.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/resources.hpp"
#include "race/car.hpp"
#include "race/car_context.hpp"
#include "race/car_sounds.hpp"
#include "race/geometry.hpp"

namespace race {

namespace {

// Two cars touch when their centres are closer than this.
constexpr double kContactDistance = 27;
constexpr int kStuckMs = 3000;
constexpr int kStuckStepBack = 4;

struct WallHit {
    bool hit = false;
    float x = 0;
    float y = 0;
};

// The first wall segment (in the order of the list) that the movement from
// (x1, y1) to (x2, y2) crosses.
WallHit FirstWallCrossed(const TTrack& track, double x1, double y1, double x2, double y2) {
    const std::vector<TWayPoint>& points = track.l_wallpoints;
    // Circuits hold well over a thousand wall segments and a step moves a car
    // a few pixels: the grid hands over only the segments of the cells the
    // movement touches, and their bounding boxes rule out most of those.
    const double left = std::min(x1, x2) - 1;
    // The box is one pixel wider on each side, so a purely horizontal or vertical movement still
    // has an area and rounding does not lose a wall that just touches it.
    const double right = std::max(x1, x2) + 1;
    const double top = std::min(y1, y2) - 1;
    const double bottom = std::max(y1, y2) + 1;
    WallHit hit;
    // Index i stands for the segment from points[i - 1] to points[i]. The callback returns true to
    // end the search with this hit and false to go on.
    track.Walls().ForEachNear(left, top, right, bottom, [&](std::size_t i) {
        const TWayPoint& a = points[i];
        const TWayPoint& b = points[i - 1];
        // A point with an id of 0 or less has no segment leading to it, which keeps separate walls
        // from being joined.
        if (a.id <= 0 || std::max(a.x, b.x) < left || std::min(a.x, b.x) > right ||
            std::max(a.y, b.y) < top || std::min(a.y, b.y) > bottom) {
            return false;
        }
        const TInterceptPoint crossing =
            GetIntercept(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                         static_cast<float>(y2), static_cast<float>(a.x), static_cast<float>(a.y),
                         static_cast<float>(b.x), static_cast<float>(b.y));
        if (crossing.intercept != 1) return false;
        hit = {true, crossing.x, crossing.y};
        return true;
    });
    return hit;
}

bool InsideMap(const TTrack& track, double x, double y) {
    // The track size is in tiles: 100 tiles of 32 make 3200, and a car exactly on that edge still
    // counts as inside.
    return x >= 0 && y >= 0 && x <= track.trackw * track.mastertilesize &&
           y <= track.trackh * track.mastertilesize;
}

// A push from a contact is held by walls and the map's edge just like a
// car's own movement: the car stays where it is rather than pass them.
void PushCar(TCar& car, double dx, double dy) {
    const TTrack& track = SessionTrack();
    const double toX = car.x + dx;
    const double toY = car.y + dy;
    if (!InsideMap(track, toX, toY) || FirstWallCrossed(track, car.x, car.y, toX, toY).hit) return;
    car.x = toX;
    car.y = toY;
}

bool OnRacingLine(const TTrack& track, const TWayPoint* point) {
    const std::vector<TWayPoint>& line = track.l_waypoints;
    // Racing line and pit lane both number their points from 1, so the id cannot tell them apart;
    // the address inside the list can.
    return point && !line.empty() && point >= line.data() && point < line.data() + line.size();
}

// A computer car with damage 100 or any car without fuel is passed through, while a player's
// wrecked car can still be hit.
bool TakesPartInContacts(const TCar& car) {
    return car.pitstop == 0 && car.pitting == 0 && car.fuel > 0 && (car.damage < 100 || car.controller == 1);
}

double ContactDamageFactor() {
    switch (core::Options().difficulty) {
        case 1:
            return 0.1;
        case 2:
            return 0.2;
        case 3:
            return 0.3;
        default:
            // At any other difficulty contacts still push the cars but do no damage.
            return 0;
    }
}

}  // namespace

// The edges come first, each axis on its own, so a car can slide along the border. HitWalls may
// then put the car back, so the terrain is read after it, and the surface sound needs that new
// terrain. Contacts come last and are left out for a car in the pits.
void TCar::CheckCollisions() {
    const TTrack& track = SessionTrack();
    if (x < 0) x = oldx;
    if (y < 0) y = oldy;
    if (x > track.trackw * track.mastertilesize) x = oldx;
    if (y > track.trackh * track.mastertilesize) y = oldy;
    HitWalls();
    terrain = GetTerrain(1, static_cast<float>(x), static_cast<float>(y));
    // The first lookup wins unless it finds kTerrainBlank; only then does the second decide.
    if (terrain == kTerrainBlank) terrain = GetTerrain(0, static_cast<float>(x), static_cast<float>(y));
    if (controller == 1) PlaySurfaceSound();
    if (pitting == 0) TouchCars();
}

void TCar::HitWalls() {
    TTrack& track = SessionTrack();
    const WallHit wall = FirstWallCrossed(track, oldx, oldy, x, y);
    if (!wall.hit) return;
    x = oldx;
    y = oldy;
    // Turning the angle toward the wall by 180 points the knock back the way the car came. At
    // speed 4 its strength is 1 + 8 = 9, and even a very slow car gets at least 1.
    const double away = GetAngle(static_cast<float>(oldx), static_cast<float>(oldy), wall.x, wall.y) + 180;
    const double knock = 1 + std::fabs(2 * speed);
    xvel = CosDeg(away) * knock;
    yvel = SinDeg(away) * knock;
    if (pitting == 0) {
        if (core::Options().damage != 0) {
            damage = std::min(100.0, damage + std::fabs(speed * core::RaceTuning().damage_wall));
        }
        PlayCarEffect(*this, controller == 1, core::Res().SndCrashWall, 200);
    }
    // Hitting walls again and again means the car is stuck on its line:
    // send it back along the racing line (never along the pit lane).
    if (controller == 0 && GameTime() - lastwallcollision < kStuckMs && pitting == 0 &&
        OnRacingLine(track, nextwp)) {
        // Ids wrap around the line: from point 2 of 50, four back gives -2, which becomes 48.
        int id = nextwp->id - kStuckStepBack;
        if (id < 1) id += static_cast<int>(track.l_waypoints.size());
        nextwp = track.GetWayPoint(id, track.l_waypoints);
    }
    // Stored only after the test above, which needs the time of the previous hit.
    lastwallcollision = GameTime();
    drift = 0;
}

void TCar::PlaySurfaceSound() {
    CarModelState& cars = Cars();
    // The channel is silenced first and turned up again only above speed 0.5, so a car that is
    // reversing or nearly still makes no surface sound. At half of topspeed the volume is 0.6
    // before volfx.
    platform::SetChannelVolume(chn_Gravel, 0);
    float volume = static_cast<float>(0.1 + std::fabs(speed / topspeed));
    // A sound is started only when the terrain changes; starting it in each step would cut it off
    // at its beginning.
    const bool changed = cars.LastSurfaceSound != terrain;
    if (terrain == kTerrainGrass || terrain == kTerrainGravel) {
        if (changed) platform::PlaySound(core::Res().SndGravel, chn_Gravel);
    } else if (terrain == kTerrainRumble) {
        if (changed) platform::PlaySound(core::Res().SndEdge, chn_Gravel);
    } else {
        volume = 0;
    }
    if (speed > 0.5f) platform::SetChannelVolume(chn_Gravel, volume * core::Options().volfx);
    cars.LastSurfaceSound = terrain;
}

// Runs in this car's own step but also moves, knocks and damages the other car directly, so one
// contact can count again when the other car takes its turn.
void TCar::TouchCars() {
    const bool damageOn = core::Options().damage != 0;
    const double factor = ContactDamageFactor() * core::RaceTuning().damage_cars;
    for (const Ref& otherRef : *list) {
        TCar& other = *otherRef;
        if (&other == this || !TakesPartInContacts(other)) continue;
        const double d = GetDistance(static_cast<float>(x), static_cast<float>(y),
                                     static_cast<float>(other.x), static_cast<float>(other.y));
        if (d >= kContactDistance) continue;
        // The angle points from this car to the other. If both stand on the same spot atan2 gives
        // 0, and they are pushed apart along x.
        const double ang = std::atan2(other.y - y, other.x - x) * 180 / std::numbers::pi;
        // Each car is pushed by the full overlap: at distance 20 that is 8 each, leaving them 36
        // apart unless a wall or the map's edge stops a push.
        const double overlap = kContactDistance - d + 1;
        PushCar(*this, CosDeg(ang + 180) * overlap, SinDeg(ang + 180) * overlap);
        // Each car takes a quarter of the other's speed as knock, so a standing car passes none
        // on.
        xvel += CosDeg(ang + 180) * other.speed * 0.25;
        yvel += SinDeg(ang + 180) * other.speed * 0.25;
        PushCar(other, CosDeg(ang) * overlap, SinDeg(ang) * overlap);
        other.xvel += CosDeg(ang) * speed * 0.25;
        other.yvel += SinDeg(ang) * speed * 0.25;
        if (RaceIsOver() == 0 && other.RaceIsOver() == 0 && damageOn) {
            // Both cars suffer alike, whoever ran into whom: speeds 4 and 2 give 6 times the
            // factor.
            const double hurt = (std::fabs(speed) + std::fabs(other.speed)) * factor;
            damage = std::min(100.0, damage + hurt);
            other.damage = std::min(100.0, other.damage + hurt);
        }
        // A contact counts as the player's when either car is, so it is heard at full volume
        // whichever car's step finds it.
        PlayCarEffect(*this, controller == 1 || other.controller == 1, core::Res().SndCrashCar, 200);
    }
}

// Answers 3 when the way ahead is clear or the car is in the pits, 1 when only the side at the
// smaller angle is known to be free, 2 when the other side is, and 0 when all three are blocked.
// DriveByComputer steers by 1 and 2 and lifts the throttle on 0.
int TCar::CheckRoadClear() const {
    if (pitting != 0) return 3;
    const CarModelState& cars = Cars();
    // Both values grow with speed, so a fast car looks further ahead and keeps more room. At a
    // standstill the probe is a circle of radius 16 placed 24 ahead.
    const float radius = static_cast<float>(16 + cars.collisionsize * speed);
    const float reach = static_cast<float>(24 + cars.collisioncheckdist * speed);
    const float angles[3] = {direction, static_cast<float>(direction - cars.collisionangle),
                             static_cast<float>(direction + cars.collisionangle)};
    bool blocked[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        const float px = static_cast<float>(x + CosDeg(angles[i]) * reach);
        const float py = static_cast<float>(y + SinDeg(angles[i]) * reach);
        for (const Ref& other : *list) {
            if (other.get() == this) continue;
            if (GetDistance(px, py, static_cast<float>(other->x), static_cast<float>(other->y)) < radius) {
                blocked[i] = true;
                break;
            }
        }
    }
    if (!blocked[0]) return 3;
    if (!blocked[1]) return 1;
    if (!blocked[2]) return 2;
    return 0;
}

}  // namespace race
