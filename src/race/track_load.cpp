#include <string>

#include "core/app_state.hpp"
#include "platform/random.hpp"
#include "race/car.hpp"
#include "race/car_targets.hpp"
#include "race/circuit_names.hpp"
#include "race/race_state.hpp"
#include "race/track.hpp"
#include "race/track_file.hpp"
#include "support/log.hpp"
#include "support/row_helpers.hpp"

namespace race {

namespace {

std::string TrackFolder() {
    return core::App().saveloc + "Tracks/";
}

// Career sessions always race the built-in circuits, whatever the player
// keeps in the track folder.
std::string TrackStreamName(const std::string& name) {
    if (core::Career().QuickRace != 0) return TrackFolder() + name + ".trk";
    return "incbin::Inc/" + name + ".trk";
}

}  // namespace

bool TTrack::LoadTrack(const std::string& name, int id) {
    int circuitId = id;
    std::string fileName = name;
    if (fileName.empty()) {
        fileName = "Track_" + std::to_string(id);
    } else if (const std::optional<int> careerId = CareerCircuitId(fileName)) {
        circuitId = *careerId;
    }
    const std::string streamName = TrackStreamName(fileName);
    std::string problem;
    std::optional<TrackLayout> layout = ReadTrackFile(streamName, &problem);
    if (!layout) {
        support::LogMessage("Track file " + problem + ": " + streamName, support::kLogError);
        return false;
    }
    static_cast<TrackLayout&>(*this) = std::move(*layout);
    RebuildWallGrid();
    this->id = circuitId;
    support::LogMessage("TrackId:" + std::to_string(id));

    laprecord = support::SelectInt("laprecord", "track", this->id);
    lapholder = support::SelectInt("lapholder", "track", this->id);
    playerlaprecord = support::SelectInt("playerlaprecord", "track", this->id);
    racestarttime = core::App().GameTime;
    gridstarttime = 0;
    rnd_racestart = platform::Rand(1, 2000);
    // The session's cars race on the current track; a circuit read into any
    // other track object has none. The editor's cars outlive a load, and
    // their targets pointed into the lists just replaced.
    if (Race().CurrentTrack.get() == this) {
        SetUpSessionWeather();
        RetargetCars(*this, {});
        PrepareCarsForSession();
    }
    UpdateMapOffsets();
    UpdateTrackScale();
    support::LogMessage("racestarttime: " + std::to_string(racestarttime));
    return true;
}

// Before the cars get their tyres, so that a wet start fits wet tyres. The
// editor's circuits stay dry: rain would fall frozen over the editing view.
void TTrack::SetUpSessionWeather() const {
    TWeather* weather = Race().Weather.get();
    if (!weather) return;
    if (editing != 0) {
        weather->StopWeather();
        return;
    }
    weather->SetUpWeather(support::SelectInt("climate", "track", this->id));
}

bool TTrack::SaveTrack(const std::string& name) const {
    if (!IsPlainCircuitName(name)) {
        support::LogMessage("Track name refused: " + name, support::kLogError);
        return false;
    }
    return SaveTrackFile(TrackFolder() + name + ".trk");
}

bool TTrack::SaveTrackFile(const std::string& path) const {
    if (WriteTrackFile(path, *this)) return true;
    support::LogFailure("Track file could not be written: " + path);
    return false;
}

}  // namespace race
