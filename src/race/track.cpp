/*
 * Answers the position questions asked of the circuit: which object or waypoint is nearest, which
 * element an id leads to, what scale the view option gives, where the mini map starts and which
 * walls lie where. The searches are linear scans over the track's lists and return places or
 * pointers into them, so a result goes stale once its list grows or shrinks. The wall grid is
 * built on demand and kept between calls.
 */
#include "race/track.hpp"

#include <algorithm>
#include <cmath>

#include "core/app_state.hpp"
#include "race/geometry.hpp"
#include "race/race_state.hpp"

namespace race {

namespace {

// Drawing scale of the track view by the view option.
bool ScaleOfView(int view, float& scale) {
    constexpr float kScales[] = {1.5f, 1.25f, 1.0f, 0.8f, 0.6f, 0.4f};
    // Outside 1 to 6 the scale stays untouched, so UpdateTrackScale, which ignores the result,
    // keeps the one already in force.
    if (view < 1 || view > 6) return false;
    scale = kScales[view - 1];
    return true;
}

constexpr int kMiniMapCell = 16;
constexpr int kMiniMapMargin = 10;

}  // namespace

std::unique_ptr<TTrack> TTrack::Create() {
    auto track = std::make_unique<TTrack>();
    track->tileset = TTileSet::Create();
    track->totallaps = 10;
    Race().Weather = TWeather::Create();
    return track;
}

int TTrack::GetClosestOb(float x, float y) const {
    int closest = -1;
    float best = 9999999.0f;
    for (std::size_t i = 0; i < l_objects.size(); ++i) {
        const TTileData& object = l_objects[i];
        const float distance =
            GetDistance(static_cast<float>(object.parentx), static_cast<float>(object.parenty), x, y);
        if (distance < best) {
            best = distance;
            closest = static_cast<int>(i) + 1;
        }
    }
    return closest;
}

TWayPoint* TTrack::GetNearestWaypoint(int x, int y, std::vector<TWayPoint>& list, int screen) const {
    const TrackView& view = Race().view;
    // A scrolled view offset is negative, so its absolute value is the map position at the
    // screen's left edge: ViewX -300 and mouse x 100 give map x 400.
    const float ox = screen != 0 ? std::fabs(view.ViewX) : 0.0f;
    const float oy = screen != 0 ? std::fabs(view.ViewY) : 0.0f;
    TWayPoint* nearest = nullptr;
    float best = 100000000.0f;
    for (TWayPoint& point : list) {
        const float distance =
            GetDistance(static_cast<float>(point.x), static_cast<float>(point.y), ox + x, oy + y);
        if (distance < best) {
            best = distance;
            nearest = &point;
        }
    }
    return nearest;
}

TWayPoint* TTrack::GetWayPoint(int id, std::vector<TWayPoint>& list) const {
    return FirstWithIdAtLeast(id, list);
}

TWayLine* TTrack::GetWayLine(int id) {
    return FirstWithIdAtLeast(id, l_waylines);
}

void TTrack::UpdateTrackScale() {
    if (mode == kModeEditing || mode == kModeEditorMenu) {
        scale = 1.0f;
        return;
    }
    ScaleOfView(core::Options().view, scale);
}

void TTrack::UpdateMapOffsets() {
    int lowestColumn = kGridColumns;
    int lowestRow = kGridRows;
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            if (tile_level[1][x][y].id < 0) continue;
            lowestColumn = std::min(lowestColumn, x);
            lowestRow = std::min(lowestRow, y);
        }
    }
    // One used cell lowers both minima, so testing the column settles the row too.
    const bool empty = lowestColumn == kGridColumns;
    // With column 3 the leftmost in use this gives 10 - 48 = -38, and that column then starts at
    // 48 - 38 = 10.
    mapoffsetx = empty ? -1 : kMiniMapMargin - kMiniMapCell * lowestColumn;
    mapoffsety = empty ? -1 : kMiniMapMargin - kMiniMapCell * lowestRow;
}

const WallGrid& TTrack::Walls() const {
    if (!wallGrid_.BuiltFrom(l_wallpoints)) wallGrid_.Build(l_wallpoints);
    return wallGrid_;
}

}  // namespace race
