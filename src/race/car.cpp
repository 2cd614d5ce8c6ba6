/*
 * Builds the cars of a session, clears them away again and finds single cars in the shared list.
 * Create starts a TCar from the standard tuning, adjusts it as a sports car or a team car, gives
 * it a provisional place and appends it. The next free place lives in the state behind Cars(), so
 * it carries on from car to car until ClearAll rewinds it. The lookups return null when no car
 * fits.
 */
#include "race/car.hpp"

#include <string>

#include "career/team.hpp"
#include "core/key_value_file.hpp"
#include "core/resource_loaders.hpp"
#include "core/tuning.hpp"
#include "platform/random.hpp"
#include "race/geometry.hpp"
#include "support/log.hpp"

namespace race {

// Has no value until the first Create. ClearAll empties the vector but leaves it in place, so code
// that needs a car must check for both cases.
std::optional<TCar::List> TCar::list;
int TCar::sortmode = 0;

namespace {

constexpr const char* kTuningFile = "Settings/Engine.ini";
// Shown when a sports car's own picture is missing.
constexpr const char* kFallbackSportsCar = "Media/Cars/Vaskel Sprint.png";

// Zero stands for not read yet, so a value once loaded is kept for later cars, while one that
// loads as 0 is looked up again at each Create.
void ReadProbeSetting(double& value, const char* key, float max) {
    if (value == 0) value = core::LoadFloatVariable(kTuningFile, key, 0, max);
}

void ReadProbeSettings() {
    CarModelState& cars = Cars();
    ReadProbeSetting(cars.collisionangle, "collisionangle", 90);
    ReadProbeSetting(cars.collisioncheckdist, "collisioncheckdist", 100);
    ReadProbeSetting(cars.collisionsize, "collisionsize", 100);
}

void SetCarHandle(const platform::ImageRef& img, float x, float y) {
    if (img) platform::SetImageHandle(img, x, y);
}

// The name left in sportsname also marks the car later: DrawParticles gives such a car no rain
// light.
void SetUpSportsCar(TCar& car, const std::string& sportsname) {
    support::LogMessage("Create: " + sportsname);
    car.sportsname = sportsname;
    car.img = core::LoadImageFile("Media/Cars/" + sportsname + ".png");
    if (!car.img) car.img = core::LoadImageFile(kFallbackSportsCar);
    car.LoadCarStats();
}

// Adds the team's strengths on top of the standard tuning, so Create must set that first; a team
// handling of 50 adds 5. An unknown team leaves the car at standard values without a picture, and
// a driver number other than 1 or 2 also leaves the picture empty.
void SetUpTeamCar(TCar& car, const career::TDriver& driver) {
    const std::shared_ptr<career::TTeam> team = career::TTeam::GetById(driver.team);
    if (!team) return;
    const int number = team->GetDriverNumber(driver.id);
    const std::string picture = "Media/Cars/Car_" + std::to_string(team->id);
    if (number == 1) car.img = core::LoadImageFile(picture + "a.png");
    if (number == 2) car.img = core::LoadImageFile(picture + "b.png");
    car.handling += team->handling * 0.1;
    car.accel += team->acceleration * 0.002;
    // Taken before the random spread below, so it holds the team's plain value even for a computer
    // car.
    car.startaccel = car.accel;
    car.topspeed += team->topspeed * 0.2;
    if (car.controller == 0) {
        car.handling *= platform::Rnd(0.99, 1.02);
        car.accel *= platform::Rnd(0.99, 1.02);
        car.topspeed *= platform::Rnd(0.99, 1.02);
    }
    SetCarHandle(car.img, 24, 17);
}

// Staggers the cars in two rows, 40 apart along x: the first three stand at (10, 660), (50, 600)
// and (90, 660).
void TakeProvisionalPlace(TCar& car) {
    CarModelState& cars = Cars();
    car.x = cars.NextStartX;
    car.y = cars.NextStartY;
    cars.NextStartX += 40;
    cars.NextStartY = cars.NextStartY == 600 ? 660 : 600;
}

}  // namespace

CarModelState& Cars() {
    static CarModelState state;
    return state;
}

// The driver must not be null, even for a sports car, as its id is read at once and its times are
// reset.
int TCar::Create(int controller, const std::shared_ptr<career::TDriver>& driver,
                 const std::string& sportsname) {
    support::LogMessage("TCar.Create:" + std::to_string(driver->id));
    if (!list) list.emplace();
    ReadProbeSettings();

    auto car = std::make_shared<TCar>();
    const core::Tuning& tuning = core::RaceTuning();
    car->controller = controller;
    car->handling = tuning.handling_standard;
    car->accel = tuning.accel_standard;
    car->topspeed = tuning.topspeed_standard;
    car->randno = platform::Rand(1, 1000);
    if (!sportsname.empty()) {
        SetUpSportsCar(*car, sportsname);
    } else {
        SetUpTeamCar(*car, *driver);
    }
    car->mydriver = driver;
    driver->qualifyingtime = 0;
    driver->lastracetime = 0;
    // The driver may come from an earlier session of this run; its laps are
    // not this session's (the practice table lists them all).
    driver->l_laptimes.clear();
    // Counted before the car joins the list, so the first car gets place 1.
    car->position = static_cast<int>(list->size()) + 1;
    car->fuel = 100;
    car->tyrewear = 100;
    TakeProvisionalPlace(*car);
    car->chn_Engine1 = platform::AllocChannel();
    if (controller == 1) car->chn_Gravel = platform::AllocChannel();
    list->push_back(car);
    return 0;
}

int TCar::ClearAll() {
    if (!list) return 0;
    support::LogMessage("TCar.Clear");
    // Clearing the list only drops its own references. A car still held elsewhere lives on, so its
    // driver, recordings and channels are let go here one by one.
    for (const Ref& car : *list) {
        car->mydriver.reset();
        car->l_particles.clear();
        car->l_ReplayFrames.clear();
        car->l_GhostLap.clear();
        // These index the recordings just emptied, so they have to go back to -1, which means no
        // frame.
        car->link_CurrentFrame = car->link_CurrentGhostFrame = -1;
        for (platform::ChannelRef* channel : {&car->chn_Engine1, &car->chn_Gravel}) {
            if (*channel) platform::StopChannel(*channel);
            channel->reset();
        }
    }
    list->clear();
    // Each session lays its cars out from the same provisional places.
    Cars().NextStartX = 10;
    Cars().NextStartY = 660;
    return 0;
}

// Falls back in steps: the car the player drives, then the car of driver 1, then the first in the
// list. The result is null only when there are no cars.
TCar::Ref TCar::SelectHumanCar() {
    if (!list || list->empty()) return nullptr;
    for (const Ref& car : *list) {
        if (car->controller == 1) return car;
    }
    for (const Ref& car : *list) {
        if (car->mydriver && car->mydriver->id == 1) return car;
    }
    return list->front();
}

TCar::Ref TCar::SelectByDriverId(int id) {
    if (!list) return nullptr;
    for (const Ref& car : *list) {
        if (car->mydriver && car->mydriver->id == id) return car;
    }
    return nullptr;
}

// Goes by the place stored in each car, counted from 1, and not by its index in the list.
TCar::Ref TCar::GetCarByPosition(int position) {
    if (!list) return nullptr;
    for (const Ref& car : *list) {
        if (car->position == position) return car;
    }
    return nullptr;
}

std::string TCar::GetPositionString() const {
    return PlaceName(position);
}

std::string PlaceName(int position) {
    switch (position) {
        case 1:
            return "1st";
        case 2:
            return "2nd";
        case 3:
            return "3rd";
        default:
            return std::to_string(position) + "th";
    }
}

// The result is never 0, so it can be divided by: the human car itself, a car on the same spot and
// a session without cars all give 0.0001.
float TCar::GetDistanceFromHumanCar() const {
    const Ref human = SelectHumanCar();
    if (!human) return 0.0001f;
    const float distance = GetDistance(static_cast<float>(x), static_cast<float>(y),
                                       static_cast<float>(human->x), static_cast<float>(human->y));
    return distance == 0 ? 0.0001f : distance;
}

}  // namespace race
