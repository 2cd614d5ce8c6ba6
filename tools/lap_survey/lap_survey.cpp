// Measures the career circuits and races the world's drivers on them, for
// the figures of the world database's track rows: the lap length along the
// racing line, and the lap record with its holder from the race's fastest
// lap. Run by hand from the build folder:
//   lap_survey <program folder> [tracks.sql to rewrite]
// It prints the figures as SQL; with a file it also puts them into its rows.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/whole_file.hpp"
#include "racing_line.hpp"
#include "survey_race.hpp"
#include "track_rows.hpp"

namespace {

constexpr int kCareerCircuits = 17;
constexpr int kSurveyLaps = 5;

double KilometresPerHour(double km, int ms) {
    return ms > 0 ? km / (ms / 3600000.0) : 0;
}

void PrintSurvey(const lap_survey::CircuitSurvey& survey) {
    const double km = lap_survey::PixelsToKilometres(survey.linePixels);
    std::printf(
        "-- circuit %2d: line %7.0f px = %.3f km, record %6d ms by driver %2d (%5.1f km/h), "
        "median lap %6d ms (%5.1f km/h), slowest %6d ms, %d of %d cars finished\n",
        survey.id, survey.linePixels, km, survey.laprecord, survey.lapholder,
        KilometresPerHour(km, survey.laprecord), survey.medianLap, KilometresPerHour(km, survey.medianLap),
        survey.slowestLap, survey.finishers, survey.cars);
}

void PrintUpdate(const lap_survey::TrackFigures& row) {
    std::printf("UPDATE track SET length = %.3f, laprecord = %d, lapholder = %d WHERE id = %d;\n",
                row.lengthKm, row.laprecord, row.lapholder, row.id);
}

bool RewriteRows(const std::string& path, const std::vector<lap_survey::TrackFigures>& figures) {
    std::string sql;
    if (!tools::ReadWholeFile(path, sql)) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return false;
    }
    std::vector<int> missing;
    const std::string rewritten = lap_survey::PutFiguresIntoRows(sql, figures, missing);
    for (const int id : missing) std::fprintf(stderr, "%s: no row for circuit %d\n", path.c_str(), id);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << rewritten;
    if (!out) std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
    return missing.empty() && bool(out);
}

// A circuit on which the field did not finish keeps its old figures: a
// record from a stuck race would say nothing about the circuit.
bool Usable(const lap_survey::CircuitSurvey& survey) {
    return survey.laprecord > 0 && survey.lapholder > 0 && survey.finishers == survey.cars;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: lap_survey <program folder> [tracks.sql to rewrite]\n");
        return 2;
    }
    // Taken before the survey makes the program folder the working folder.
    const std::string sqlPath = argc == 3 ? std::filesystem::absolute(argv[2]).string() : std::string();
    std::string problem;
    auto world = lap_survey::SurveyWorld::Open(argv[1], problem);
    if (!world) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    std::vector<lap_survey::TrackFigures> figures;
    bool complete = true;
    for (int id = 1; id <= kCareerCircuits; ++id) {
        const auto survey = world->Survey(id, kSurveyLaps);
        if (!survey) {
            std::fprintf(stderr, "circuit %d: the track file cannot be loaded\n", id);
            complete = false;
            continue;
        }
        PrintSurvey(*survey);
        if (!Usable(*survey)) {
            std::fprintf(stderr, "circuit %d: the field did not finish; figures left out\n", id);
            complete = false;
            continue;
        }
        figures.push_back(
            {id, lap_survey::PixelsToKilometres(survey->linePixels), survey->laprecord, survey->lapholder});
    }
    for (const auto& row : figures) PrintUpdate(row);
    if (!sqlPath.empty() && !RewriteRows(sqlPath, figures)) return 1;
    return complete ? 0 : 1;
}
