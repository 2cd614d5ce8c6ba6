// The sports cars' ratings, by car name, from "Media/Cars/Cars.ini".
#include <array>
#include <string>
#include <string_view>

#include "core/format.hpp"
#include "core/key_value_file.hpp"
#include "platform/stream.hpp"
#include "race/car.hpp"
#include "support/log.hpp"

namespace race {

namespace {

constexpr const char* kCarStatsFile = "Media/Cars/Cars.ini";

// name, handling, accel, topspeed, handle x, handle y: the first five commas
// cut the line, so the last field keeps whatever follows.
struct CarStatsLine {
    // The views point into the text given to SplitCarStats, so that string must outlive this
    // struct.
    std::array<std::string_view, 6> fields;
    bool complete = false;
};

CarStatsLine SplitCarStats(std::string_view line) {
    CarStatsLine result;
    // A line with fewer than five commas returns early with complete still false, and LoadCarStats
    // then ignores it. A line "a,1,2,3,4,5,6" is complete, with "5,6" as its last field.
    for (std::size_t i = 0; i < 5; ++i) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) return result;
        result.fields[i] = line.substr(0, comma);
        line.remove_prefix(comma + 1);
    }
    result.fields[5] = line;
    result.complete = true;
    return result;
}

double Real(std::string_view text) {
    return core::ParseLeadingFloat(text);
}

float Whole(std::string_view text) {
    // The cast drops the fraction toward zero: a parsed 12.9 becomes 12.
    return static_cast<float>(static_cast<int>(core::ParseLeadingFloat(text)));
}

void ApplyCarStats(TCar& car, const CarStatsLine& line) {
    // The ratings are added to what the car already has, so applying a line twice would stack it.
    // A handling of 5 adds 0.5, an accel of 10 adds 0.02 and a topspeed of 10 adds 2.
    car.handling += Real(line.fields[1]) * 0.1;
    car.accel += Real(line.fields[2]) * 0.002;
    car.startaccel = car.accel;
    car.topspeed += Real(line.fields[3]) * 0.2;
    if (car.img) platform::SetImageHandle(car.img, Whole(line.fields[4]), Whole(line.fields[5]));
    core::ClampDouble(car.handling, -10, 5);
    core::ClampDouble(car.accel, -10, 5);
    support::LogMessage("Handling:" + std::to_string(car.handling));
    support::LogMessage("Accel:" + std::to_string(car.accel));
    support::LogMessage("TopSpeed:" + std::to_string(car.topspeed));
}

}  // namespace

void TCar::LoadCarStats() {
    support::LogMessage("LoadCarStats: " + sportsname);
    const std::unique_ptr<platform::InputStream> file = platform::InputStream::Open(kCarStatsFile);
    if (!file) {
        // The standard ratings stay: the car still drives.
        support::LogMessage("Car statistics missing: " + std::string(kCarStatsFile), support::kLogError);
        return;
    }
    while (!file->Eof()) {
        const std::string text = file->ReadLine();
        if (!text.empty() && text[0] == ';') continue;
        const CarStatsLine line = SplitCarStats(text);
        // The loop goes on after a match, so a name listed twice adds both lines. The name must
        // match exactly, spaces included.
        if (line.complete && !sportsname.empty() && line.fields[0] == sportsname) ApplyCarStats(*this, line);
    }
}

}  // namespace race
