#pragma once
// Races the world's twenty drivers, all computer-driven, on one career
// circuit and keeps what the lap timing made of it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/sqliter.hpp"

namespace lap_survey {

struct CircuitSurvey {
    int id = 0;
    double linePixels = 0;
    int laprecord = 0;  // ms, the race's fastest lap
    int lapholder = 0;  // driver id of the one who ran it first
    int medianLap = 0;  // ms, over every counted lap of the field
    int slowestLap = 0;
    int finishers = 0;
    int cars = 0;
};

// The world as a career session sees it: the program folder as the working
// folder, the shipped tuning, a private copy of the world database, the
// teams and drivers read from it and the current track with its tile set.
class SurveyWorld {
  public:
    // Empty when the program folder lacks the world database.
    static std::unique_ptr<SurveyWorld> Open(const std::string& programFolder, std::string& problem);

    // Empty when the circuit's file is missing or damaged.
    std::optional<CircuitSurvey> Survey(int circuitId, int laps);

  private:
    std::unique_ptr<support::TSQLiter> db_;
};

}  // namespace lap_survey
