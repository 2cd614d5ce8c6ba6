/*
 * Turns a circuit's text description into a CircuitDescription and numbers the tile pictures found
 * on disk. The text is read line by line, the first word choosing what the rest of the line sets.
 * Course lines add to one another, while a later trees line replaces the earlier list. An unknown
 * key, a bad value or a missing course ends the reading with a message in problem.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "circuit_builder.hpp"
#include "race/tile_set.hpp"

namespace circuits {

namespace {

// "S3" stands for three straights.
void AppendCourse(std::istringstream& words, std::vector<std::string>& course) {
    std::string word;
    while (words >> word) {
        std::size_t digits = word.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(word[digits - 1]))) --digits;
        // Only trailing digits form the count; a word without them counts once, and a count of 0
        // adds nothing.
        const int count = digits < word.size() ? std::stoi(word.substr(digits)) : 1;
        for (int i = 0; i < count; ++i) course.push_back(word.substr(0, digits));
    }
}

std::map<std::string, int> NumberFolder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so sorting is what makes the numbers repeatable. Adding a
    // picture shifts the number of each one sorted after it.
    std::sort(names.begin(), names.end());
    std::map<std::string, int> numbers;
    for (const std::string& name : names) {
        if (race::IsTilePictureName(name)) numbers.emplace(name, static_cast<int>(numbers.size()));
    }
    return numbers;
}

}  // namespace

std::optional<CircuitDescription> ParseDescription(const std::string& text, std::string& problem) {
    CircuitDescription description;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) continue;
        if (key == "name") {
            std::getline(words >> std::ws, description.name);
        } else if (key == "start") {
            words >> description.column >> description.row >> description.heading;
        } else if (key == "course") {
            AppendCourse(words, description.course);
        } else if (key == "ground") {
            words >> description.ground;
        } else if (key == "trees") {
            description.trees.clear();
            for (std::string tree; words >> tree;) description.trees.push_back(tree);
        } else if (key == "density") {
            words >> description.treeDensity;
        } else if (key == "street") {
            description.street = true;
        } else if (key == "test") {
            description.testTrack = true;
        } else if (key == "seed") {
            words >> description.seed;
        } else {
            problem = "unknown key '" + key + "'";
            return std::nullopt;
        }
        // Word loops end by failing at the end of the line, which also sets eof and is no error. A
        // failure with text still left, as in "seed many", is.
        if (words.fail() && !words.eof()) {
            problem = "bad value for '" + key + "'";
            return std::nullopt;
        }
    }
    if (description.course.empty()) {
        problem = "no course";
        return std::nullopt;
    }
    return description;
}

// Each folder is numbered separately from 0, so a number means nothing without its folder. A
// missing folder throws.
TileNumbers ReadTileNumbers(const std::string& tilesFolder) {
    const std::filesystem::path folder(tilesFolder);
    return {NumberFolder(folder / "Base"), NumberFolder(folder / "Track"), NumberFolder(folder / "Objects")};
}

}  // namespace circuits
