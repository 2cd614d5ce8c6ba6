// One step of the circuit editor: the palette first, then the mouse and the
// keys of the current edit level.
#include "core/app_state.hpp"
#include "race/car_targets.hpp"
#include "race/editor_keys.hpp"
#include "race/track.hpp"

namespace race {

namespace {

constexpr int kGridTurn = 90;
constexpr int kObjectTurn = 15;

// Several hits of a button since the last step count as one click.
struct Clicks {
    bool left = false;
    bool right = false;
};

Clicks TakeClicks() {
    const int left = platform::MouseHit(1);
    const int right = platform::MouseHit(2);
    return {left != 0, right != 0};
}

void GridLevel(TTrack& track, const Clicks& clicks) {
    if (clicks.right) {
        track.currentrot += kGridTurn;
        if (track.currentrot > 270) track.currentrot = 0;
    }
    if (clicks.left) track.PlaceTile();
}

void ObjectLevel(TTrack& track, const Clicks& clicks) {
    const bool ctrl = platform::KeyDown(kEditorKeyLeftCtrl);
    const bool shift = platform::KeyDown(kEditorKeyLeftShift);
    if (clicks.left && ctrl) track.RemoveClosestObject();
    if (clicks.left && !ctrl && Race().SelectedTile > -1) track.PlaceObject(shift);
    if (clicks.right && shift) {
        track.currentrot -= kObjectTurn;
        if (track.currentrot < 0) track.currentrot = 360;
    } else if (clicks.right) {
        track.currentrot += kObjectTurn;
        if (track.currentrot > 360) track.currentrot = 0;
    }
    const int deleteHit = platform::KeyHit(kEditorKeyDelete);
    if (ctrl && deleteHit != 0) track.l_objects.clear();
}

void TimingLineLevel(TTrack& track, const Clicks& clicks) {
    if (clicks.left) track.PlaceWayline();
    if (clicks.right) track.DeleteWayline();
    if (platform::KeyHit(kEditorKeyDelete) != 0) track.l_waylines.clear();
}

// The racing line and the pit lane are what the cars steer by: after a
// change every target is looked up again before a step reads it.
void PointLevel(TTrack& track, std::vector<TWayPoint>& list, const Clicks& clicks) {
    const std::vector<bool> pits = CarsHeadingForPits(track);
    bool changed = false;
    if (clicks.left) {
        track.PlaceWayPoint(list);
        changed = true;
    }
    if (clicks.right) {
        track.DeleteWayPoint(list);
        changed = true;
    }
    if (platform::KeyHit(kEditorKeyDelete) != 0) {
        list.clear();
        changed = true;
    }
    if (changed && &list != &track.l_wallpoints) RetargetCars(track, pits);
}

}  // namespace

int TTrack::EditorStep() {
    tileset.Update(editlevel);
    if (platform::MouseX() >= core::App().screenw - kPaletteColumn && editlevel <= 3) {
        // Over the palette column: its clicks must not reach the map.
        platform::FlushMouse();
        return 0;
    }
    const Clicks clicks = TakeClicks();
    if (editlevel == 1 || editlevel == 2) {
        GridLevel(*this, clicks);
    } else if (editlevel == 3) {
        ObjectLevel(*this, clicks);
    } else if (editlevel == 4) {
        TimingLineLevel(*this, clicks);
    } else if (std::vector<TWayPoint>* list = EditedPointList()) {
        PointLevel(*this, *list, clicks);
    }
    return 0;
}

}  // namespace race
