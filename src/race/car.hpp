#pragma once
// One car of the current session and the session's list of cars, kept in
// running order.
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/driver.hpp"
#include "platform/audio.hpp"
#include "platform/image.hpp"
#include "race/particle.hpp"
#include "race/replay_frame.hpp"
#include "race/way_point.hpp"

namespace race {

// Surfaces under a car, read from the tiles' terrain maps.
enum Terrain : int {
    kTerrainBlank = 0,
    kTerrainTarmac = 1,
    kTerrainRumble = 2,
    kTerrainGrass = 3,
    kTerrainGravel = 4,
    kTerrainPitLane = 5,
};

// Values of TCar::sortmode.
enum CarSortMode : int {
    kSortFinishTime = 3,
    kSortRunningOrder = 4,
    kSortBestLap = 5,
    kSortReplay = 6,
};

constexpr int kDryTyres = 0;
constexpr int kWetTyres = 2;

class TTrack;

class TCar {
  public:
    using Ref = std::shared_ptr<TCar>;
    using List = std::vector<Ref>;

    int randno = 0;
    std::list<TParticle> l_particles;
    int lastparticle = 0;
    int controller = 0;  // 1 the player drives it
    std::shared_ptr<career::TDriver> mydriver;
    std::string sportsname;  // empty for a team car
    double lapstartdamage = 0;
    double damage = 0;
    double fuel = 0;
    double fuellastlap = 0;
    double fuelconsumption = 0;
    int tyretype = kDryTyres;
    double tyrewear = 0;
    int pitting = 0;
    int pitstop = 0;  // game time + 1 at which the stop began, 0 when not stopped
    int lastpitstop = -100000;
    int pittimedisplay = -100000;
    int position = 0;
    int pittime = 0;
    std::string strpittime;
    int minimumpit = 0;
    int lastwallcollision = 0;
    int qualifyorder = 0;
    int colr = 0, colg = 0, colb = 0;
    platform::ImageRef img;
    int wheels = 0;  // 0 straight, 1 left, 2 right
    double x = 100, y = 100;
    double oldx = 100, oldy = 100;
    double xvel = 0, yvel = 0;
    float speed = 0;
    float drift = 0;
    float steer = 0;
    float direction = 0;
    float olddirection = 0;
    int terrain = kTerrainBlank;
    // A deque: the recording grows every step for the whole session and
    // growing it never moves the frames already taken.
    std::deque<TReplayFrame> l_ReplayFrames;
    int link_CurrentFrame = -1;  // index into l_ReplayFrames, -1 none
    int gwheels = 0;
    double gx = 100, gy = 100;
    double oldgx = 100, oldgy = 100;
    float gdirection = 0;
    std::vector<TReplayFrame> l_GhostLap;
    int link_CurrentGhostFrame = -1;
    int lapscomplete = -1;
    int lastwayline = 0;
    // Points into the current track's racing line or pit lane, which stay in
    // place for the whole session.
    TWayPoint* nextwp = nullptr;
    double dir2wp = 0;
    double limitspeed = 1.0;
    double topspeed = 8.5;
    double handling = 0;
    double accel = 0;
    double startaccel = 0;
    int lapstarttime = 0;
    int lapstartframe = 0;  // the first frame of the lap the lap clock times
    int lastlaptime = 0;
    int bestlaptime = 0;
    double infoalpha = 0;
    platform::ChannelRef chn_Engine1;
    platform::ChannelRef chn_Gravel;
    int gear = 0;
    int randomoffspell = 0;

    int Compare(const TCar& other) const;

    static int ClearAll();
    static int Create(int controller, const std::shared_ptr<career::TDriver>& driver,
                      const std::string& sportsname);
    void LoadCarStats();

    static void UpdateAll();
    void Update();

    float GetDistanceFromHumanCar() const;

    void CheckCollisions();
    int CheckRoadClear() const;
    static int GetTerrain(int level, float x, float y);

    // Replays and the ghost lap.
    static void UpdateReplayDataAll();
    void UpdateReplayData();
    static void ResetReplayFramesAll();
    static void LastReplayFrameAll();
    static void ReplayFrameAll();
    void ReplayFrame();
    static void ReplayStepAll(float speed);
    static void ReplayFirstFrameAll();
    static void ReplayLastFrameAll();
    static void ReplayNextLapAll();
    static void ReplayPreviousLapAll();
    static Ref SelectReplayCar();
    static void ReplayCarAhead();
    static void ReplayCarBehind();
    static void GhostStep();
    void ResetGhostLap();
    void GhostFrame();
    // The exact race state of every car, taken when a replay begins and
    // given back when it ends: frames hold whole numbers only.
    static void HoldRaceStateAll();
    static void RestoreRaceStateAll();

    void CheckWayLines();
    int RaceIsOver() const;
    static int ParadeLapComplete();

    static Ref SelectHumanCar();
    static Ref SelectByDriverId(int id);
    static Ref GetCarByPosition(int position);
    std::string GetPositionString() const;

    static void ResetStartingPositions();
    int FindPitBay(double& bayx, double& bayy, int place);
    void ChangeTyre(int type);
    static void SetTyresAll();
    static void PauseSound(int flag);
    void ComChooseTyre();

    // Sorts the list by the current sort mode and numbers the places.
    static void SortAll();

    // The computer driver's decisions and the speed limit of one step.
    bool PitStopDue() const;
    double ComputerSpeedLimit(double turn) const;
    double SpeedLimit(int throttle) const;

    // Race display: pictures, tags, particles, race information, engine.
    static void DrawAll(float tween);
    static void DrawAllMini();
    void Draw(float tween);
    void DrawParticles(float tween);
    void DrawMini();
    void UpdateParticles();
    void UpdateInfoAlpha();
    static void UpdateInfoAlphaAll();
    static void ResetMiniInfoAlphaAll(float alpha);
    void DrawInfo();
    void DoEngineSound();

    static std::optional<List> list;
    static int sortmode;

  private:
    void DriveByPlayer(float steerRate, int& throttle);
    void DriveIntoBay(int& throttle);
    void DriveByComputer(float steerRate, int road, int& throttle);
    void FollowWaypoints(TTrack& track);
    void ApplyThrottle(int throttle, double friction);
    void BurnFuelAndTyres();
    void Move();
    void HitWalls();
    void TouchCars();
    void PlaySurfaceSound();
    void StandInBay(const TWayPoint* pitEntry, int tileRotation);
    void CompleteLap();
    void StartLapClock();
    void CaptureGhostLap();
    // Race display.
    void DrawTag(float vx, float vy, float px, float py, float s);
    void RefreshTagText();
    void DrawRunningOrder();
    void EmitWheelParticles(float vx, float vy);
};

// "1st", "2nd", "3rd", else the number and "th".
std::string PlaceName(int position);

// Program-wide state of the car model.
struct CarModelState {
    // Road-ahead probe settings, read from the tuning file while they are 0.
    double collisionangle = 0;
    double collisioncheckdist = 0;
    double collisionsize = 0;
    // Provisional place of the next created car.
    int NextStartX = 10;
    int NextStartY = 660;
    // The surface under the player's car at its previous check.
    int LastSurfaceSound = 0;
};

CarModelState& Cars();

// Gives every car its tyres and its starting place for the session; the
// circuit loader runs it once the circuit is in place.
void PrepareCarsForSession();

}  // namespace race
