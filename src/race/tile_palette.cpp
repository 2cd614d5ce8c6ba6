// The editor's palette: pages of tile slots in a column at the screen's
// right edge, the level's title and its key help.
#include <string>
#include <vector>

#include "core/app_state.hpp"
#include "platform/draw.hpp"
#include "race/editor_keys.hpp"
#include "race/race_state.hpp"
#include "race/tile_set.hpp"

namespace race {

namespace {

constexpr int kSlot = 64;
constexpr const char* kTitles[] = {"Base Level",  "Track Level", "Objects", "CheckPoints",
                                   "Racing Line", "Pit Lane",    "Walls"};

// A screen too low for one row still has one, so pages can be counted.
int RowsPerPage() {
    return Race().TilesPerColumn > 0 ? Race().TilesPerColumn : 1;
}

// The lower edge is excluded, so neighbouring slots never both match: a slot at 64 covers 64 to
// 127. To the right, the slot reaches the screen's edge.
bool InSlot(const TTile& tile, int mx, int my) {
    return mx >= tile.setPosX && mx < core::App().screenw && my >= tile.setPosY && my < tile.setPosY + kSlot;
}

// The Escape line is there at every level, and is the only one at a level outside 1 to 7.
std::vector<std::string> KeyHelp(int level, int obgrid) {
    std::vector<std::string> lines{"Escape: Options"};
    const auto add = [&lines](std::initializer_list<const char*> more) {
        for (const char* line : more) lines.emplace_back(line);
    };
    if (level == 1 || level == 2) {
        add({"Left Button:Place Tile", "Right Button: Rotate Tile Right", "Ctrl + Left Button: Delete tile"});
    } else if (level == 3) {
        add({"Left Button:Place Tile", "Right Button: Rotate Tile Right", "Shift + Right Button: Rotate Left",
             "Ctrl + Left Button: Delete tile"});
        lines.push_back("Key 1 - 8: Change Snap-To grid (" + std::to_string(obgrid) + ")");
    } else if (level == 4) {
        add({"Left Button: Place check point", "Right Button: Remove check point",
             "Ctrl + Left Button: Adjust check point"});
    } else if (level == 5 || level == 6) {
        add({"Left Button: Place way-point", "Right Button: Remove way-point",
             "Ctrl + Left Button: Adjust way-point"});
    } else if (level == 7) {
        add({"Left Button: Place wall point", "Right Button: Remove wall point",
             "Ctrl + Left Button: Adjust wall point", "Shift + Left Button: Start new wall"});
    }
    return lines;
}

void DrawOutline(float x, float y) {
    // One less than the slot's 64, so the far lines fall on the slot's last pixels and not on its
    // neighbour.
    const float far = 63;
    platform::DrawLine(x, y, x + far, y);
    platform::DrawLine(x + far, y, x + far, y + far);
    platform::DrawLine(x + far, y + far, x, y + far);
    platform::DrawLine(x, y + far, x, y);
}

// Draws the column's background, the page number and the tiles of one page, each at the slot
// position that LoadTiles gave it.
void DrawPalettePage(const std::vector<TTile>& palette, int page) {
    const core::AppState& app = core::App();
    const float w = static_cast<float>(app.screenw), h = static_cast<float>(app.screenh);
    platform::SetColor(64, 64, 64);
    platform::DrawLine(w - 65, 0, w - 65, h);
    platform::SetAlpha(0.5f);
    platform::SetColor(128, 128, 128);
    platform::DrawRect(w - kSlot, 0, kSlot, h);
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1);
    app.FontSmall.DrawText("Page " + std::to_string(page + 1), w - 62, 10);
    // One row is given up to the page square at the top. A screen 768 high has 11 rows, the same
    // count LoadTiles used to place the slots.
    const int rows = app.screenh / kSlot - 1;
    const int mx = platform::MouseX(), my = platform::MouseY();
    // With 11 rows, page 2 covers tiles 22 to 32. Numbers past the palette's end give nullptr and
    // are skipped.
    for (int n = page * rows; n < page * rows + rows; ++n) {
        const TTile* tile = PaletteTile(palette, n);
        if (!tile) continue;
        const float x = static_cast<float>(tile->setPosX), y = static_cast<float>(tile->setPosY);
        platform::SetColor(255, 255, 255);
        if (tile->img) platform::DrawImageRect(tile->img, x, y, kSlot, kSlot);
        if (n == Race().SelectedTile) {
            platform::SetColor(255, 0, 0);
            DrawOutline(x, y);
        }
        // Drawn after the red outline, so a selected tile under the mouse shows yellow.
        if (InSlot(*tile, mx, my)) {
            platform::SetColor(255, 255, 0);
            DrawOutline(x, y);
        }
    }
}

}  // namespace

// Edit levels count from 1, while GridPalette counts its levels from 0. The pointer refers to this
// set's own vector, so it must not outlive the set.
const std::vector<TTile>* TTileSet::EditPalette(int level) const {
    switch (level) {
        case 1:
            return &basetile_array;
        case 2:
            return &tracktile_array;
        case 3:
            return &objecttile_array;
        default:
            return nullptr;
    }
}

int TTileSet::Update(int level) {
    const std::vector<TTile>* palette = EditPalette(level);
    // Levels without a palette count as 0 tiles, so a click on the page square there always
    // returns to page 0.
    const int count = palette ? static_cast<int>(palette->size()) : 0;
    const int sw = core::App().screenw;
    const int mx = platform::MouseX(), my = platform::MouseY();
    if (mx >= sw - kSlot && mx < sw && my >= 0 && my < kSlot) {
        // Both buttons are read before either is tested, so a left click does not keep the right
        // button from being read.
        const int left = platform::MouseHit(1);
        const int right = platform::MouseHit(2);
        if (left != 0 || right != 0) {
            page += 1;
            // With 25 tiles and 11 rows the pages are 0 to 2, and a click on page 2 goes back to
            // 0.
            if (page > count / RowsPerPage()) page = 0;
        }
    }
    if (!palette) return 0;
    for (int n = 0; n < count; ++n) {
        // Slot positions repeat on every page, so the first match is a tile of the first page and
        // n is simply the row. The current page is added below: row 3 on page 1 with 11 rows
        // selects tile 14.
        if (!InSlot((*palette)[static_cast<std::size_t>(n)], mx, my)) continue;
        if (platform::MouseHit(1) != 0) {
            const int selected = n + page * RowsPerPage();
            // An empty slot of the last page selects nothing.
            if (selected < count) Race().SelectedTile = selected;
        }
        // Tiles of later pages share this slot and would match as well, so the search ends at the
        // first hit.
        break;
    }
    return 0;
}

int TTileSet::DrawTileSetPanel(int level) {
    const core::AppState& app = core::App();
    // Resets what earlier drawing may have left set, so the texts appear upright, opaque and at
    // normal size.
    platform::SetScale(1, 1);
    platform::SetRotation(0);
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1);
    // The range check keeps the index inside the seven titles; other levels get an empty title.
    const std::string title = level >= 1 && level <= 7 ? kTitles[level - 1] : "";
    // Aligned to the right, ending 10 pixels before the palette column.
    app.FontMedium.DrawText(title, static_cast<float>(app.screenw - app.FontMedium.TextWidth(title) - 74),
                            10);
    float y = static_cast<float>(app.screenh - 130);
    for (const std::string& line : KeyHelp(level, Race().CurrentTrack ? Race().CurrentTrack->obgrid : 0)) {
        app.FontMedium.DrawText(line, 10, y);
        y += 20;
    }
    const std::vector<TTile>* palette = EditPalette(level);
    // The palette page is drawn only while the mouse is over its column, leaving the circuit
    // visible otherwise.
    if (palette && platform::MouseX() > app.screenw - kSlot) DrawPalettePage(*palette, page);
    platform::SetAlpha(1);
    platform::SetColor(255, 255, 255);
    return 0;
}

}  // namespace race
