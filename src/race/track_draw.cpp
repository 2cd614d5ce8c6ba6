// The circuit as a frame shows it: the view that follows the car, ground
// and track tiles, objects, pit boards, the weather and the editor's marks.

#include <algorithm>
#include <cmath>

#include "career/team.hpp"
#include "core/app_state.hpp"
#include "core/drawing.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"
#include "race/car.hpp"
#include "race/controls.hpp"
#include "race/display_view.hpp"
#include "race/geometry.hpp"
#include "race/picture_extent.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"

namespace race {

namespace {

constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr float kEditorScrollStep = 10;

// The car the view follows: the player's, or in replay the replayed driver's.
TCar::Ref FollowedCar(const TTrack& track) {
    if (track.mode == kModeReplay) {
        // Without a replayed car the view falls back to the player's car. That may be null as
        // well, and UpdateCameraScroll then aims at the map's origin.
        if (TCar::Ref car = TCar::SelectReplayCar()) return car;
    }
    return TCar::SelectHumanCar();
}

void ScrollByKeys(TrackView& view) {
    using platform::KeyDown;
    // ViewX is the screen position of the circuit's left edge, so looking further left means
    // raising it. A key and its control held together count as one step, and opposite directions
    // cancel out. UpdateCameraScroll clamps the result afterwards.
    if (KeyDown(kKeyLeft) || ControlDown(kControlLeft)) view.ViewX += kEditorScrollStep;
    if (KeyDown(kKeyRight) || ControlDown(kControlRight)) view.ViewX -= kEditorScrollStep;
    if (KeyDown(kKeyUp) || ControlDown(kControlAccelerate)) view.ViewY += kEditorScrollStep;
    if (KeyDown(kKeyDown) || ControlDown(kControlBrake)) view.ViewY -= kEditorScrollStep;
}

// Opaque ground needs no blending, which spares reading the screen back.
void BlendForTile(const platform::ImageRef& image, int level) {
    // The blend mode stays changed after the call, which is why DrawGround and DrawGridLevel go
    // back to ALPHABLEND once their loops end.
    const bool solid = level == 0 && ExtentOf(image).opaque;
    platform::SetBlend(solid ? platform::SOLIDBLEND : platform::ALPHABLEND);
}

// Tests only the top-left corner, with one tile size of slack on every side, so a tile partly over
// the left or top edge still counts. Whatever reaches further from its corner needs more slack:
// DrawPitBoards passes twice the tile size.
bool CornerVisible(float sx, float sy, float tilesize) {
    const core::AppState& app = core::App();
    return sx > -tilesize && sx < app.screenw + tilesize && sy > -tilesize && sy < app.screenh + tilesize;
}

}  // namespace

// Draws the picture turned about its own centre, which lands at (cx, cy), but passes on only the
// part inside its measured extent and skips it when that part is off screen. The scale argument
// serves the placing alone; the platform's scale has to match already, and Draw and
// DrawEditorOverlays see to that. The rotation stays set afterwards, so whoever draws something
// unturned next must reset it.
void DrawCentred(const platform::ImageRef& image, float cx, float cy, float rotation, float scale,
                 int frame) {
    if (!image) return;
    // Only frame 0 is measured; other frames are drawn whole.
    const PictureExtent whole{0, 0, image->Width(), image->Height(), false, false};
    const PictureExtent& extent = frame == 0 ? ExtentOf(image) : whole;
    if (extent.empty) return;
    const double radians = rotation * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(radians)) * scale,
                s = static_cast<float>(std::sin(radians)) * scale;
    // The drawn part relative to the picture's centre, then on screen.
    const float left = extent.x0 - image->Width() / 2.0f, top = extent.y0 - image->Height() / 2.0f;
    const float width = static_cast<float>(extent.x1 - extent.x0),
                height = static_cast<float>(extent.y1 - extent.y0);
    // The part's middle, measured from the picture's centre, is turned and scaled in one step
    // because c and s already contain the scale. In a 100 by 100 picture whose drawn part is the
    // right half, midX is 25 and midY 0; at 90 degrees and scale 1 the middle lands at (cx, cy +
    // 25).
    const float midX = left + width / 2, midY = top + height / 2;
    const float screenX = cx + c * midX - s * midY, screenY = cy + s * midX + c * midY;
    // Half the sides of the upright box around the turned part; the absolute values keep them
    // positive at every angle. The half picture above, 50 wide and 100 high, turned by 90 degrees
    // reaches 50 sideways and 25 up and down.
    const float reachX = (std::fabs(c) * width + std::fabs(s) * height) / 2;
    const float reachY = (std::fabs(s) * width + std::fabs(c) * height) / 2;
    const core::AppState& app = core::App();
    if (screenX + reachX <= 0 || screenX - reachX >= app.screenw || screenY + reachY <= 0 ||
        screenY - reachY >= app.screenh)
        return;
    // Where the picture's handle goes so that the part lands in place.
    const float hx = left + image->HandleX(), hy = top + image->HandleY();
    platform::SetRotation(rotation);
    platform::DrawSubImageRect(image, cx + c * hx - s * hy, cy + s * hx + c * hy, width, height,
                               static_cast<float>(extent.x0), static_cast<float>(extent.y0), width, height,
                               frame);
}

void TTrack::UpdateCameraScroll() {
    TrackView& view = Race().view;
    const core::AppState& app = core::App();
    // Saved before any change, so the old values hold the view this call started from, also in the
    // editor menu, where only the clamp below can move it.
    view.OldViewX = view.ViewX;
    view.OldViewY = view.ViewY;
    if (mode == kModeEditing) {
        ScrollByKeys(view);
    } else if (mode != kModeEditorMenu) {
        const TCar::Ref car = FollowedCar(*this);
        const float targetX = car ? static_cast<float>(car->x * scale) : 0.0f;
        const float targetY = car ? static_cast<float>(car->y * scale) : 0.0f;
        // Puts the car in the middle of the screen: at x 1000, scale 0.8 and a screen 800 wide,
        // ViewX becomes 400 - 800 = -400, and the car is drawn at -400 + 800 = 400.
        view.ViewX = app.screenw / 2 - targetX;
        view.ViewY = app.screenh / 2 - targetY;
    }
    // Never past the circuit's edge; a screen wider than the circuit keeps
    // the lower bound.
    view.ViewX = std::max(std::min(view.ViewX, 0.0f), app.screenw - trackw * tilesize);
    view.ViewY = std::max(std::min(view.ViewY, 0.0f), app.screenh - trackh * tilesize);
}

// Paints from back to front, so the order of the calls decides what covers what. The steps rely on
// the scale set here; the editor's marks switch to scale 1, hence the reset at the end.
void TTrack::Draw(float tween) {
    const ScreenPoint view = BlendedView(tween);
    platform::SetScale(scale, scale);
    core::SetDrawing(255, 255, 255, 1);
    DrawGround(view.x, view.y);
    DrawGridLevel(0, view.x, view.y);
    DrawGridLevel(1, view.x, view.y);
    // In debug mode this switch drops everything above the tiles: objects, pit boards, weather and
    // the editor's marks.
    if (core::App().debug != 0 && Race().ShowObjects == 0) return;
    DrawObjects(view.x, view.y);
    DrawPitBoards(view.x, view.y);
    platform::SetRotation(0);
    if (mode != kModeReplay && Race().Weather) Race().Weather->Draw();
    if (mode == kModeEditing) DrawEditorOverlays(view.x, view.y);
    platform::SetScale(scale, scale);
    platform::SetRotation(0);
}

// The plain ground under the tiles: the circuit's own picture, or the
// ground tile of the top-left cell in every visible cell.
void TTrack::DrawGround(float vx, float vy) {
    if (img && img->Width() > 0) {
        // The picture is stretched to the circuit's full width and keeps its proportions: 1000 by
        // 500 pixels over 20 columns become 5120 by 2560, before the scale set in Draw.
        const float width = 256.0f * trackw;
        platform::DrawImageRect(img, vx, vy, width, width * img->Height() / img->Width());
        return;
    }
    const TTileData& first = tile_level[0][0][0];
    // A corner cell without a ground tile of its own falls back to palette tile 0.
    const TTile* tile = PaletteTile(tileset.basetile_array, first.id < 0 ? 0 : first.id);
    if (!tile || !tile->img) return;
    platform::SetRotation(0);
    for (int x = 0; x < trackw; ++x) {
        for (int y = 0; y < trackh; ++y) {
            const float sx = vx + x * tilesize, sy = vy + y * tilesize;
            if (!CornerVisible(sx, sy, tilesize)) continue;
            if (GroundHidesFill(x, y)) continue;
            BlendForTile(tile->img, 0);
            DrawCentred(tile->img, sx + tile->img->Width() * scale / 2, sy + tile->img->Height() * scale / 2,
                        0, scale);
        }
    }
    platform::SetBlend(platform::ALPHABLEND);
}

// An opaque ground tile lying unturned over the cell hides the fill there.
bool TTrack::GroundHidesFill(int x, int y) const {
    const TTileData* cell = &tile_level[0][x][y];
    int offsetX = 0, offsetY = 0;
    // A covered cell has no id of its own, so its parent's tile is judged, and the offsets tell
    // how many cells right of and below the parent it lies.
    if (cell->id < 0 && IsGridCell(cell->parentx, cell->parenty)) {
        offsetX = x - cell->parentx;
        offsetY = y - cell->parenty;
        cell = &tile_level[0][cell->parentx][cell->parenty];
    }
    // Id 0 must not count as hiding: DrawGridLevel skips it on the ground level, so the cell would
    // stay unpainted. Answering false in doubt costs no more than a fill drawn under a tile.
    if (cell->id <= 0 || cell->rotation % 90 != 0) return false;
    const TTile* tile = PaletteTile(tileset.basetile_array, cell->id);
    if (!tile || !tile->img || !ExtentOf(tile->img).opaque) return false;
    // Square pictures only: a turned one covers the same cells.
    const int side = tile->img->Width();
    // The larger offset must still lie inside the picture. With cells of 256, a 512-pixel picture
    // covers offset 1, as 2 * 256 = 512, but not offset 2, which would need 768.
    return side == tile->img->Height() && (std::max(offsetX, offsetY) + 1) * mastertilesize <= side;
}

void TTrack::DrawGridLevel(int level, float vx, float vy) {
    const std::vector<TTile>& palette = tileset.GridPalette(level);
    const int lowest = level == 0 ? 1 : 0;  // ground tile 0 is the fill
    for (int x = 0; x < trackw; ++x) {
        for (int y = 0; y < trackh; ++y) {
            const TTileData& cell = tile_level[level][x][y];
            if (cell.id < lowest) continue;
            const TTile* tile = PaletteTile(palette, cell.id);
            if (!tile || !tile->img) continue;
            // The unturned picture starts at the cell's corner, so a tile several cells wide
            // extends right and down from the cell that holds its id.
            const float cx = vx + x * tilesize + tile->img->Width() * scale / 2;
            const float cy = vy + y * tilesize + tile->img->Height() * scale / 2;
            BlendForTile(tile->img, level);
            DrawCentred(tile->img, cx, cy, static_cast<float>(cell.rotation), scale);
        }
    }
    platform::SetBlend(platform::ALPHABLEND);
}

void TTrack::DrawObjects(float vx, float vy) {
    const std::vector<TTile>& palette = tileset.objecttile_array;
    const TTileData* marked = nullptr;
    const bool picking = mode == kModeEditing && editlevel == 3 && platform::KeyDown(kKeyLeftCtrl);
    float mouseX = 0, mouseY = 0;
    if (picking) {
        const TrackView& v = Race().view;
        mouseX = static_cast<float>(platform::MouseX());
        mouseY = static_cast<float>(platform::MouseY());
        // Screen distances equal map distances here because UpdateTrackScale keeps the scale at 1
        // while editing.
        const int n = GetClosestOb(std::fabs(v.ViewX) + mouseX, std::fabs(v.ViewY) + mouseY);
        if (n > 0) marked = &l_objects[static_cast<std::size_t>(n - 1)];
    }
    for (const TTileData& object : l_objects) {
        const TTile* tile = PaletteTile(palette, object.id);
        if (!tile) continue;
        // Compared by address, so of two identical objects only the picked one is tinted.
        if (&object == marked) platform::SetColor(255, 90, 90);
        DrawCentred(tile->img, vx + object.parentx * scale, vy + object.parenty * scale,
                    static_cast<float>(object.rotation), scale);
        if (&object == marked) platform::SetColor(255, 255, 255);
    }
    if (marked) {
        // DrawCentred left the last object's rotation set, which the line must not inherit. The
        // scale is put back below for the pit boards.
        platform::SetRotation(0);
        platform::SetScale(1, 1);
        platform::SetColor(255, 0, 0);
        platform::DrawLine(vx + marked->parentx * scale, vy + marked->parenty * scale, mouseX, mouseY);
        platform::SetColor(255, 255, 255);
        platform::SetScale(scale, scale);
    }
}

// Each pit-lane tile carries the boards of two teams.
void TTrack::DrawPitBoards(float vx, float vy) {
    // A name's place in this table decides the team numbers, so reordering it would hand the
    // boards to other teams: Track_20.png at place 2 carries teams 5 and 6.
    static const char* const kPitTiles[] = {"Track_18.png", "Track_19.png", "Track_20.png", "Track_21.png",
                                            "Track_22.png"};
    const std::vector<TTile>& palette = tileset.tracktile_array;
    for (int x = 0; x < trackw; ++x) {
        for (int y = 0; y < trackh; ++y) {
            const TTileData& cell = tile_level[1][x][y];
            const TTile* tile = PaletteTile(palette, cell.id);
            if (!tile) continue;
            const auto* found = std::find(std::begin(kPitTiles), std::end(kPitTiles), tile->name);
            if (found == std::end(kPitTiles)) continue;
            const float sx = vx + x * tilesize, sy = vy + y * tilesize;
            if (!CornerVisible(sx, sy, 2 * tilesize)) continue;
            const int firstTeam = 2 * static_cast<int>(found - std::begin(kPitTiles)) + 1;
            // The two boards share the 256 pixels of a tile: one runs from 2 to 126, the other
            // from 130 to 256.
            DrawPitBoard(firstTeam, sx, sy, 2, 124, cell.rotation);
            DrawPitBoard(firstTeam + 1, sx, sy, 130, 126, cell.rotation);
        }
    }
}

void TTrack::DrawPitBoard(int teamId, float sx, float sy, double offsetX, float width, int rotation) {
    const std::shared_ptr<career::TTeam> team = career::TTeam::GetById(teamId);
    if (!team || !team->img) return;
    // In unscaled tile pixels; at rotation 0 the board, 30 high, spans -53 to -23 and so lies
    // above the tile. RotateTilePoint changes ox and oy in place, which is why the scale is
    // applied only afterwards.
    double ox = offsetX, oy = -53;
    RotateTilePoint(ox, oy, rotation, 256);
    platform::SetRotation(static_cast<float>(rotation));
    platform::DrawImageRect(team->img, sx + static_cast<float>(ox * scale),
                            sy + static_cast<float>(oy * scale), width, 30);
}

}  // namespace race
