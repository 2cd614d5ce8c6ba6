/*
 * Rewrites a SQL dump line by line, replacing three columns in the track rows whose ids have new
 * figures. ParseRow decides whether a line is such a row and splits it into its literals.
 * PutFiguresIntoRows swaps in the figures, and FormatTrackRow lays the row out again in columns.
 * Literals keep their SQL quotes throughout, so untouched values go back as they were read.
 */
#include "track_rows.hpp"

#include <cstdio>
#include <set>
#include <sstream>

namespace lap_survey {

namespace {

// Serves both for recognising a row and for writing it back, so a rewritten row is recognised
// again on a later run.
constexpr const char* kRowStart = "INSERT INTO track VALUES(";
constexpr const char* kRowEnd = ");";

// The columns of table track, as the CREATE statement orders them.
enum Column { kId, kName, kNation, kLength, kLapRecord, kLapHolder, kPlayerRecord, kClimate, kColumns };

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The SQL literals between the brackets; a comma inside a quoted name (where
// '' stands for a quote) does not split.
std::vector<std::string> SplitValues(const std::string& inside) {
    // Starts with one empty value because the loop only ever appends to the last one.
    std::vector<std::string> values(1);
    bool quoted = false;
    for (const char c : inside) {
        // A doubled quote flips the flag twice and leaves it as it was, so 'O''Hara, A' stays one
        // value.
        if (c == '\'') quoted = !quoted;
        if (c == ',' && !quoted) {
            values.emplace_back();
        } else {
            values.back() += c;
        }
    }
    for (std::string& value : values) value = Trim(value);
    return values;
}

bool ParseRow(const std::string& line, std::vector<std::string>& values) {
    const std::string start = kRowStart;
    const std::size_t end = line.rfind(kRowEnd);
    // The row must begin at the line's first character; an indented INSERT is passed through
    // unchanged.
    if (line.compare(0, start.size(), start) != 0 || end == std::string::npos) return false;
    values = SplitValues(line.substr(start.size(), end - start.size()));
    return values.size() == kColumns;
}

// The width includes the comma: "12" at width 4 gives "12, ". A longer value is never cut, it only
// pushes the later columns right.
std::string Padded(const std::string& value, std::size_t width) {
    std::string field = value + ",";
    if (field.size() < width) field.append(width - field.size(), ' ');
    return field;
}

std::string Decimals3(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

// Needs all eight columns, which ParseRow has checked for rows read from the text.
std::string FormatTrackRow(const std::vector<std::string>& values) {
    const std::string id = values[kId].size() < 2 ? " " + values[kId] : values[kId];
    return std::string(kRowStart) + Padded(id, 4) + Padded(values[kName], 29) + Padded(values[kNation], 7) +
           Padded(values[kLength], 8) + Padded(values[kLapRecord], 10) + Padded(values[kLapHolder], 10) +
           Padded(values[kPlayerRecord], 7) + values[kClimate] + kRowEnd;
}

std::string PutFiguresIntoRows(const std::string& sql, const std::vector<TrackFigures>& figures,
                               std::vector<int>& missing) {
    // Ids that found a row; the rest are appended to missing at the end.
    std::set<int> placed;
    std::istringstream in(sql);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> values;
        if (ParseRow(line, values)) {
            for (const TrackFigures& row : figures) {
                // Compared as text, so the row's id must be written without leading zeros.
                if (std::to_string(row.id) != values[kId]) continue;
                values[kLength] = Decimals3(row.lengthKm);
                values[kLapRecord] = std::to_string(row.laprecord);
                values[kLapHolder] = std::to_string(row.lapholder);
                line = FormatTrackRow(values);
                placed.insert(row.id);
            }
        }
        out << line << '\n';
    }
    for (const TrackFigures& row : figures)
        if (!placed.count(row.id)) missing.push_back(row.id);
    return out.str();
}

}  // namespace lap_survey
