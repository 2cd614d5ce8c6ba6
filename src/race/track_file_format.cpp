/*
 * Turns a track layout into bytes and back, as a run of 32-bit integers with the lowest byte
 * first: the whole tile grid, then tagged records until the data ends. Parsing fills the grid,
 * repairs it and then appends each record to its list. Reader and writer must change together,
 * because the data carries neither lengths nor field names. Data that ends inside a value or a
 * record is rejected as a whole.
 */
#include "race/track_file_format.hpp"

#include <array>
#include <initializer_list>

namespace race {

namespace {

// These numbers are stored in the files, so changing one breaks existing circuits. IsRecordTag
// also needs them to run without gaps from kObject to kWallPoint.
enum RecordTag : std::int32_t {
    kObject = 1,
    kTimingLine = 2,
    kRacingPoint = 3,
    kPitPoint = 4,
    kWallPoint = 5
};

class IntReader {
  public:
    explicit IntReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return position_ >= bytes_.size(); }

    bool Next(std::int32_t& value) {
        // position_ never passes the end, so the subtraction cannot wrap. A failed read moves
        // nothing: one to three stray bytes at the end keep AtEnd false, and ReadRecords reports
        // them.
        if (bytes_.size() - position_ < 4) return false;
        std::uint32_t bits = 0;
        // Starts at the highest byte, so the result does not depend on the machine's byte order:
        // 2C 01 00 00 becomes 0x012C, which is 300.
        for (int i = 3; i >= 0; --i) bits = bits << 8 | bytes_[position_ + i];
        value = static_cast<std::int32_t>(bits);
        position_ += 4;
        return true;
    }

    // On failure the leading values are already filled and consumed; the callers then drop the
    // array and give up on the file.
    template <std::size_t N>
    bool Next(std::array<std::int32_t, N>& values) {
        for (std::int32_t& value : values) {
            if (!Next(value)) return false;
        }
        return true;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

class IntWriter {
  public:
    void Put(std::int32_t value) {
        // Unsigned, so that the shifts work on the plain bit pattern; -1 is written as four FF
        // bytes.
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void Put(std::initializer_list<std::int32_t> values) {
        for (std::int32_t value : values) Put(value);
    }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

bool Fail(std::string* problem, const char* text) {
    if (problem != nullptr) *problem = text;
    return false;
}

// One coordinate above -1 is enough, so a half-filled pair such as (3, -1) counts too and has to
// pass the IsGridCell test.
bool NamesParent(const TTileData& cell) {
    return cell.parentx > -1 || cell.parenty > -1;
}

void ClearCell(TTileData& cell) {
    cell = TTileData{};
}

// Removing a covered cell removes its parent; a parent that is itself
// covered (or the cell itself) would make that chain loop or leave the grid.
void RepairGrid(TileGrid& grid) {
    for (auto& level : grid) {
        for (auto& column : level) {
            for (TTileData& cell : column) {
                if (cell.rotation == 360) cell.rotation = 0;
                if (NamesParent(cell) && !IsGridCell(cell.parentx, cell.parenty)) ClearCell(cell);
            }
        }
    }
    // The first pass must be complete, since parents are used as indices below. Judging by a copy
    // makes the outcome independent of the cell order: when two cells name each other, both are
    // cleared, whereas in the live grid clearing the first would make the second look valid.
    const TileGrid before = grid;
    for (int level = 0; level < kGridLevels; ++level) {
        for (int x = 0; x < kGridColumns; ++x) {
            for (int y = 0; y < kGridRows; ++y) {
                TTileData& cell = grid[level][x][y];
                if (NamesParent(cell) && NamesParent(before[level][cell.parentx][cell.parenty]))
                    ClearCell(cell);
            }
        }
    }
}

bool ReadGrid(IntReader& reader, TileGrid& grid) {
    for (auto& level : grid) {
        for (auto& column : level) {
            for (TTileData& cell : column) {
                std::array<std::int32_t, 4> v{};
                if (!reader.Next(v)) return false;
                cell = {v[0], v[1], v[2], v[3]};
            }
        }
    }
    return true;
}

bool ReadPoint(IntReader& reader, std::vector<TWayPoint>& list) {
    std::array<std::int32_t, 3> v{};
    if (!reader.Next(v)) return false;
    list.push_back(TWayPoint{v[0], v[1], v[2]});
    return true;
}

// False when the record is cut short; an unknown tag reads nothing more.
bool ReadRecord(std::int32_t tag, IntReader& reader, TrackLayout& layout) {
    switch (tag) {
        case kObject: {
            std::array<std::int32_t, 4> v{};
            if (!reader.Next(v)) return false;
            // An object with a negative id is still read in full, so that the next record starts
            // in the right place, but it is not kept.
            if (v[0] >= 0) layout.l_objects.push_back(TTileData{v[0], v[1], v[2], v[3]});
            return true;
        }
        case kTimingLine: {
            std::array<std::int32_t, 5> v{};
            if (!reader.Next(v)) return false;
            layout.l_waylines.push_back(TWayLine{v[0], v[1], v[2], v[3], v[4]});
            return true;
        }
        case kRacingPoint:
            return ReadPoint(reader, layout.l_waypoints);
        case kPitPoint:
            return ReadPoint(reader, layout.l_pitwaypoints);
        case kWallPoint:
            return ReadPoint(reader, layout.l_wallpoints);
        // Only the tag itself is passed over, so the next integer is tried as a tag in turn.
        default:
            return true;
    }
}

bool IsRecordTag(std::int32_t tag) {
    return tag >= kObject && tag <= kWallPoint;
}

bool ReadRecords(IntReader& reader, TrackLayout& layout, std::string* problem) {
    std::size_t records = 0;
    while (!reader.AtEnd()) {
        std::int32_t tag = 0;
        if (!reader.Next(tag)) return Fail(problem, "cut short inside a record");
        // Counted before the record is read: exactly kMaxTrackRecords records pass and one more
        // fails the file. Unknown tags do not count, but each uses up four bytes, so the loop
        // still ends.
        if (IsRecordTag(tag) && ++records > kMaxTrackRecords) return Fail(problem, "too many records");
        if (!ReadRecord(tag, reader, layout)) return Fail(problem, "cut short inside a record");
    }
    return true;
}

void WritePoints(IntWriter& writer, RecordTag tag, const std::vector<TWayPoint>& list) {
    for (const TWayPoint& point : list) writer.Put({tag, point.id, point.x, point.y});
}

}  // namespace

std::optional<TrackLayout> ParseTrackFile(std::span<const std::uint8_t> bytes, std::string* problem) {
    IntReader reader(bytes);
    std::optional<TrackLayout> layout(std::in_place);
    if (!ReadGrid(reader, layout->tile_level)) {
        Fail(problem, "cut short inside the grid");
        return std::nullopt;
    }
    RepairGrid(layout->tile_level);
    if (!ReadRecords(reader, *layout, problem)) return std::nullopt;
    return layout;
}

// The order of the fields must match ReadGrid and ReadRecord. The kinds of record could come in
// another order, as each carries its tag, but within a kind the file keeps the order of the list.
std::vector<std::uint8_t> SerializeTrackFile(const TrackLayout& layout) {
    IntWriter writer;
    for (const auto& level : layout.tile_level) {
        for (const auto& column : level) {
            for (const TTileData& cell : column)
                writer.Put({cell.id, cell.rotation, cell.parentx, cell.parenty});
        }
    }
    for (const TTileData& object : layout.l_objects) {
        writer.Put({kObject, object.id, object.rotation, object.parentx, object.parenty});
    }
    for (const TWayLine& line : layout.l_waylines) {
        writer.Put({kTimingLine, line.id, line.x1, line.y1, line.x2, line.y2});
    }
    WritePoints(writer, kRacingPoint, layout.l_waypoints);
    WritePoints(writer, kPitPoint, layout.l_pitwaypoints);
    WritePoints(writer, kWallPoint, layout.l_wallpoints);
    return writer.Take();
}

}  // namespace race
