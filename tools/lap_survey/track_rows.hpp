#pragma once
// The circuit rows of the world database's SQL text, with their measured
// figures put in.
#include <string>
#include <vector>

namespace lap_survey {

struct TrackFigures {
    int id = 0;
    double lengthKm = 0;
    int laprecord = 0;
    int lapholder = 0;
};

// One row as the SQL file lays it out, in aligned columns. The name, nation,
// player record and climate are kept as the SQL text already gives them.
std::string FormatTrackRow(const std::vector<std::string>& values);

// The text with the length, lap record and holder of every "INSERT INTO
// track" row whose id has figures replaced; every other line unchanged.
// Ids with figures but no row are added to missing.
std::string PutFiguresIntoRows(const std::string& sql, const std::vector<TrackFigures>& figures,
                               std::vector<int>& missing);

}  // namespace lap_survey
