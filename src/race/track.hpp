#pragma once
// The current circuit together with the state of the session running on it.
#include <memory>
#include <string>
#include <vector>

#include "race/tile_set.hpp"
#include "race/track_layout.hpp"
#include "race/wall_grid.hpp"

namespace race {

// Values of TTrack::mode.
enum TrackMode : int {
    kModeNoSession = 0,
    kModeEditing = 1,
    kModeDriving = 2,
    kModeReplay = 3,
    kModePaused = 4,
    kModePitStopMenu = 5,
    kModeEditorMenu = 6,
};

// Values of TTrack::racestatus.
enum RaceStatus : int { kRaceOnGrid = 0, kRaceRunning = 1, kRacePractice = 2, kRaceQualifying = 3 };

class TTrack : public TrackLayout {
  public:
    int id = 0;
    platform::ImageRef img;  // a whole-circuit picture drawn in place of the ground fill
    int mode = kModeEditing;
    int racestatus = kRaceOnGrid;
    int editing = 0;
    int racestarttime = 0;
    int gridstarttime = 0;
    int rnd_racestart = 0;
    int totallaps = 0;
    int timelimit = 0;
    int laprecord = 0;
    int lapholder = 0;
    int playerlaprecord = 0;
    int lastcar = 0;
    int lastcartime = 0;
    float scale = 1.0f;
    float mastertilesize = 256.0f;
    float tilesize = 256.0f;
    int obgrid = 2;
    int trackw = kGridColumns;
    int trackh = kGridRows;
    int mapoffsetx = 0;
    int mapoffsety = 0;
    TTileSet tileset;
    int editlevel = 1;
    int currentrot = 0;
    float lightsalpha = 0.0f;
    int pitstop_op = 1;
    float pitstop_fuel = 1.0f;
    int pitstop_tyre = 1;

    // A track with the tile set loaded, ten laps and an empty circuit; also
    // creates the run's weather object, dry.
    static std::unique_ptr<TTrack> Create();

    // 1-based place in l_objects of the object nearest to (x, y); the earlier
    // of equally near ones; -1 when there are none.
    int GetClosestOb(float x, float y) const;

    // The nearest point of the list; screen != 0 takes (x, y) on screen and
    // adds the view offset. nullptr for an empty list.
    TWayPoint* GetNearestWaypoint(int x, int y, std::vector<TWayPoint>& list, int screen) const;

    // The first element whose id is at least id, else the list's first.
    TWayPoint* GetWayPoint(int id, std::vector<TWayPoint>& list) const;
    TWayLine* GetWayLine(int id);

    void UpdateTrackScale();

    // Circuit editor: the operations of the edit levels on the grid, the
    // objects, the point lists and the timing lines. Every edit changes the
    // circuit at once; only the editor screen writes it to disk.
    int PlaceTile();
    int DeleteTile(int x, int y);
    int PlaceWayPoint(std::vector<TWayPoint>& list);
    int DeleteWayPoint(std::vector<TWayPoint>& list);
    int GetNearestWayLineXY(int x, int y, int& outX, int& outY, int screen) const;
    int MoveNearestWayLineXY(int x, int y);
    int PlaceWayline();
    int DeleteWayline();
    // Level 3: a click puts the selected object at the snapped point, at the
    // front of the list when front is set.
    int PlaceObject(bool front);
    int RemoveClosestObject();
    // One editing step: the palette's clicks, then the level's mouse and keys.
    int EditorStep();
    // The grid rotation a tile is placed and previewed with: the multiple of
    // 90 at or below currentrot, which may come from level 3 in steps of 15.
    int GridRotation() const;
    // The point list edited at levels 5 to 7; nullptr at the other levels.
    std::vector<TWayPoint>* EditedPointList();

    // Reads a circuit (an empty name: the built-in one numbered id) and
    // prepares the session on it. False, with the circuit left as it was and
    // nothing prepared, when the file cannot be opened or is damaged.
    bool LoadTrack(const std::string& name, int id);
    // The session's weather from the circuit's climate.
    void SetUpSessionWeather() const;

    // Writes the circuit to the user's track folder as name + ".trk"; false
    // when the name would leave that folder or the file cannot be written.
    bool SaveTrack(const std::string& name) const;
    // The same to an explicit path, for tools.
    bool SaveTrackFile(const std::string& path) const;

    // Race display: the view, the circuit, start lights, panels, mini map.
    void UpdateCameraScroll();
    void Draw(float tween);
    void DrawInfo();
    void DrawGridControls();
    void DrawReplayInfo();
    void DrawMiniMap();
    // The step's side of the start: the grid clock, lights out and the
    // start factors, so a session that draws nothing starts the same.
    // Called once per driving step.
    void UpdateStartLights();

  private:
    // Race display.
    void DrawGround(float vx, float vy);
    bool GroundHidesFill(int x, int y) const;
    void DrawGridLevel(int level, float vx, float vy);
    void DrawObjects(float vx, float vy);
    void DrawPitBoards(float vx, float vy);
    void DrawPitBoard(int teamId, float sx, float sy, double offsetX, float width, int rotation);
    void DrawEditorOverlays(float vx, float vy);
    void DrawPlacementPreview(float vx, float vy);

  public:
    // Session control and results: the per-step keys and logic, pause,
    // replay, the pit-stop menu, quitting, lap records and the results table.
    int CheckInput();
    int Pause();
    int Replay();
    int PitStop();
    int ButtonQuit();  // 1 when the player confirms
    int Update();
    int Quit();
    int UpdateDb();
    int UpdateRaceInfoTable();
    static int GetPositionPoints(int position);

    // The mini map draws 16 pixels a cell and puts the top-left track tile
    // 10 pixels from the screen corner; -1 each when the track level is empty.
    void UpdateMapOffsets();

    // The wall segments by cell, for the collision tests. LoadTrack builds
    // it; a list that was replaced, grown or shrunk is sorted again on the
    // next look; whoever moves wall points in place (the circuit editor)
    // calls RebuildWallGrid after the edit.
    const WallGrid& Walls() const;
    void RebuildWallGrid() { wallGrid_.Build(l_wallpoints); }

  private:
    mutable WallGrid wallGrid_;
};

}  // namespace race
