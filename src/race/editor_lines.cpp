// The editor's point lists (racing line, pit lane, walls) and timing lines.
#include <cmath>

#include "race/editor_keys.hpp"
#include "race/geometry.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"

namespace race {

namespace {

// The starting best distance. The comparisons are strict, so an end this far away or farther is
// never picked.
constexpr float kFarAway = 100000000.0f;

// Points into the list that was searched, so it is good only until that list grows or shrinks; a
// null line means nothing was found.
struct LineEnd {
    const TWayLine* line = nullptr;
    bool second = false;
};

// The timing-line end nearest (x, y), first ends before second ends of a
// line; an unset second end counts as the point (-1, -1).
LineEnd NearestLineEnd(const std::vector<TWayLine>& lines, float x, float y) {
    LineEnd nearest;
    float best = kFarAway;
    for (const TWayLine& line : lines) {
        const float first = GetDistance(static_cast<float>(line.x1), static_cast<float>(line.y1), x, y);
        if (first < best) {
            best = first;
            nearest = {&line, false};
        }
        const float second = GetDistance(static_cast<float>(line.x2), static_cast<float>(line.y2), x, y);
        if (second < best) {
            best = second;
            nearest = {&line, true};
        }
    }
    return nearest;
}

}  // namespace

// Ctrl moves the nearest point and adds nothing, even when there is none to move. Otherwise the
// point is appended with its place in the list as id, or 0 with Shift; points of id 0 still count,
// so a Shift click in third place gives the ids 1, 2, 0, 4.
int TTrack::PlaceWayPoint(std::vector<TWayPoint>& list) {
    const WorldPoint point = MouseWorldPoint();
    if (platform::KeyDown(kEditorKeyLeftCtrl)) {
        if (TWayPoint* nearest = GetNearestWaypoint(platform::MouseX(), platform::MouseY(), list, 1)) {
            nearest->x = point.x;
            nearest->y = point.y;
        }
        return 0;
    }
    const int id = platform::KeyDown(kEditorKeyLeftShift) ? 0 : static_cast<int>(list.size()) + 1;
    list.push_back(TWayPoint::Create(id, point.x, point.y));
    return 0;
}

int TTrack::DeleteWayPoint(std::vector<TWayPoint>& list) {
    if (!list.empty()) list.pop_back();
    return 0;
}

// The result comes only through outX and outY: the return value is 0 either way, and without
// timing lines both keep what the caller put there. A nonzero screen adds the view offset to x and
// y first.
int TTrack::GetNearestWayLineXY(int x, int y, int& outX, int& outY, int screen) const {
    const TrackView& view = Race().view;
    const float ox = screen != 0 ? std::fabs(view.ViewX) : 0.0f;
    const float oy = screen != 0 ? std::fabs(view.ViewY) : 0.0f;
    const LineEnd end = NearestLineEnd(l_waylines, ox + x, oy + y);
    if (!end.line) return 0;
    outX = end.second ? end.line->x2 : end.line->x1;
    outY = end.second ? end.line->y2 : end.line->y1;
    return 0;
}

int TTrack::MoveNearestWayLineXY(int x, int y) {
    const TrackView& view = Race().view;
    const float wx = std::fabs(view.ViewX) + x, wy = std::fabs(view.ViewY) + y;
    const LineEnd end = NearestLineEnd(l_waylines, wx, wy);
    if (!end.line) return 0;
    const int id = end.line->id;
    // Every line of that id moves, so duplicates stay together.
    for (TWayLine& line : l_waylines) {
        if (line.id != id) continue;
        (end.second ? line.x2 : line.x1) = static_cast<int>(wx);
        (end.second ? line.y2 : line.y1) = static_cast<int>(wy);
    }
    return 0;
}

// A line takes two clicks: the first appends it with one end, the second fills x2 and y2 of that
// last line as long as x2 is still -1 or less.
int TTrack::PlaceWayline() {
    if (platform::KeyDown(kEditorKeyLeftCtrl)) {
        return MoveNearestWayLineXY(platform::MouseX(), platform::MouseY());
    }
    const WorldPoint point = MouseWorldPoint();
    if (!l_waylines.empty() && l_waylines.back().x2 <= -1) {
        l_waylines.back().x2 = point.x;
        l_waylines.back().y2 = point.y;
        return 0;
    }
    l_waylines.push_back(TWayLine::Create(static_cast<int>(l_waylines.size()) + 1, point.x, point.y));
    return 0;
}

int TTrack::DeleteWayline() {
    if (!l_waylines.empty()) l_waylines.pop_back();
    return 0;
}

// Hands out the member list itself, not a copy: the level edits through the pointer, and
// PointLevel compares its address with l_wallpoints to leave the cars' targets alone.
std::vector<TWayPoint>* TTrack::EditedPointList() {
    switch (editlevel) {
        case 5:
            return &l_waypoints;
        case 6:
            return &l_pitwaypoints;
        case 7:
            return &l_wallpoints;
        default:
            return nullptr;
    }
}

}  // namespace race
