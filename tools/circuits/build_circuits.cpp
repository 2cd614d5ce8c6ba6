// Writes the built-in circuits data/Inc/Track_1.trk .. Track_18.trk from the
// descriptions in tools/circuits/layouts/, with the game's own track writer.
// Run by hand from the build folder: build_circuits <source folder>.
#include <cstdio>
#include <string>

#include "../common/whole_file.hpp"
#include "circuit_builder.hpp"
#include "race/track_file.hpp"

namespace {

// Turns numbered text descriptions into track files, all paths being taken from the source folder.
// The tile numbers and piece shapes are read once and shared; each circuit is then parsed, laid
// out and written by itself, so a failure is reported and the rest still get built. The exit code
// is 0 when all succeed, 1 after a failure and 2 for wrong usage.
constexpr int kCircuits = 18;

bool BuildOne(const std::string& source, int number, const circuits::TileNumbers& tiles,
              const circuits::PieceShapes& shapes) {
    char file[32];
    // Descriptions have two digits, track_03.txt, but the written files do not: Track_3.trk.
    std::snprintf(file, sizeof file, "track_%02d.txt", number);
    const std::string descriptionPath = source + "/tools/circuits/layouts/" + file;
    std::string text;
    if (!tools::ReadWholeFile(descriptionPath, text)) {
        std::fprintf(stderr, "%s: cannot be read\n", descriptionPath.c_str());
        return false;
    }
    std::string problem;
    const auto description = circuits::ParseDescription(text, problem);
    const auto layout =
        description ? circuits::BuildCircuit(*description, tiles, shapes, problem) : std::nullopt;
    // Parsing and building both leave their message in problem, so one report serves either; past
    // this point description is set too.
    if (!layout) {
        std::fprintf(stderr, "%s: %s\n", descriptionPath.c_str(), problem.c_str());
        return false;
    }
    const std::string output = source + "/data/Inc/Track_" + std::to_string(number) + ".trk";
    if (!race::WriteTrackFile(output, *layout)) {
        std::fprintf(stderr, "%s: cannot be written\n", output.c_str());
        return false;
    }
    std::printf("Track_%d %-24s objects %4zu  lines %2zu  racing %3zu  pit %2zu  walls %3zu\n", number,
                description->name.c_str(), layout->l_objects.size(), layout->l_waylines.size(),
                layout->l_waypoints.size(), layout->l_pitwaypoints.size(), layout->l_wallpoints.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: build_circuits <source folder>\n");
        return 2;
    }
    const std::string source = argv[1];
    const circuits::TileNumbers tiles = circuits::ReadTileNumbers(source + "/data/Media/Tiles");
    std::string text, problem;
    const std::string shapesPath = source + "/tools/circuits/piece_shapes.txt";
    const auto shapes =
        tools::ReadWholeFile(shapesPath, text) ? circuits::ParsePieceShapes(text, problem) : std::nullopt;
    if (!shapes) {
        std::fprintf(stderr, "%s: %s\n", shapesPath.c_str(),
                     problem.empty() ? "cannot be read" : problem.c_str());
        return 1;
    }
    bool ok = true;
    // BuildOne stands to the left of &&, so it runs even after an earlier circuit has failed.
    for (int number = 1; number <= kCircuits; ++number) ok = BuildOne(source, number, tiles, *shapes) && ok;
    return ok ? 0 : 1;
}
