// Making cars from drivers and sports cars, and the small look-ups.
#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_folder.hpp"
#include "platform/files.hpp"
#include "race/car_fixture.hpp"

namespace race {
namespace {

using namespace race::test;

// TCar::list is shared by the whole program, so cars are cleared before and after a case. Each
// case starts with the shipped tuning and the fixture's twenty drivers, but with no cars.
class CarModel : public ::testing::Test {
  protected:
    void SetUp() override {
        UseShippedTuning();
        TCar::ClearAll();
        MakeField();
    }
    void TearDown() override { TCar::ClearAll(); }

    // Places count from 0 in the order of creation and must lie below the number of cars, as the
    // index is not checked.
    static TCar& Car(int place) { return *(*TCar::list)[static_cast<std::size_t>(place)]; }
    // Has to run before TCar::Create, which works the team's ratings into the new car.
    static void SetTeamRatings(int team, float handling, float acceleration, float topspeed) {
        const auto t = career::TTeam::GetById(team);
        t->handling = handling;
        t->acceleration = acceleration;
        t->topspeed = topspeed;
    }
};

TEST_F(CarModel, ATeamCarAddsItsTeamsRatingsAndAComputerCarASmallSpread) {
    SetTeamRatings(3, 10, 20, 5);
    TCar::Create(1, Driver(6), "");  // team 3, second seat
    TCar& player = Car(0);
    EXPECT_NEAR(player.handling, 3.1, 1e-6);
    EXPECT_NEAR(player.accel, 0.16, 1e-6);
    EXPECT_NEAR(player.topspeed, 9.75, 1e-6);
    EXPECT_NEAR(player.startaccel, 0.16, 1e-6);

    // The player's car holds place 0, so these computer cars take places 1 to 20.
    for (int i = 0; i < 20; ++i) TCar::Create(0, Driver(6), "");
    for (int i = 1; i <= 20; ++i) {
        const TCar& car = Car(i);
        // The spread is a factor from 0.99 to 1.02 on the player's value for the same ratings; the
        // 1e-6 allows for rounding.
        EXPECT_GE(car.handling / 3.1, 0.99 - 1e-6);
        EXPECT_LT(car.handling / 3.1, 1.02 + 1e-6);
        EXPECT_GE(car.topspeed / 9.75, 0.99 - 1e-6);
        EXPECT_LT(car.accel / 0.16, 1.02 + 1e-6);
        EXPECT_NEAR(car.startaccel, 0.16, 1e-6) << "the start gets no spread";
    }
    // Equal values here would mean one spread shared by the cars instead of one drawn for each.
    EXPECT_NE(Car(1).handling, Car(2).handling);
}

TEST_F(CarModel, NewCarsAreNumberedAndLinedUpProvisionally) {
    for (int id : {1, 2, 3, 4}) TCar::Create(0, Driver(id), "");
    struct Case {
        int place, x, y;
    };
    // Cars stand 40 apart in x and alternate between two rows: place 2 gets x = 10 + 2 * 40 = 90
    // and y = 660.
    for (const Case& c : {Case{0, 10, 660}, Case{1, 50, 600}, Case{2, 90, 660}, Case{3, 130, 600}}) {
        EXPECT_EQ(Car(c.place).position, c.place + 1);
        EXPECT_EQ(Car(c.place).x, c.x);
        EXPECT_EQ(Car(c.place).y, c.y);
        EXPECT_EQ(Car(c.place).fuel, 100);
        EXPECT_EQ(Car(c.place).tyrewear, 100);
    }
    // Set to something other than 0, so that the reset made by Create can be seen.
    Driver(1)->lastracetime = 5;
    TCar::ClearAll();
    TCar::Create(0, Driver(1), "");
    EXPECT_EQ(Car(0).x, 10) << "every session lines up from the same place";
    EXPECT_EQ(Driver(1)->lastracetime, 0);
}

TEST_F(CarModel, SportsCarsTakeTheirRatingsFromTheFile) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Media/Cars");
    // Apart from the two good names, the lines probe what must be ignored: Short has too few
    // fields and Hidden is commented out. The name roadster, asked for below, differs from its
    // line in case.
    std::ofstream(folder / "Media/Cars/Cars.ini") << "; name,handling,accel,topspeed,x,y\r\n"
                                                     "Roadster,15,20,-10,24,17\r\n"
                                                     "Twice,1,0,0,1,1\r\n"
                                                     "Twice,2,0,5,1,1\r\n"
                                                     "Short,9\r\n"
                                                     ";Hidden,1,1,1,1,1\r\n";
    const std::string before = platform::CurrentFolder();
    // The ratings are read from a path relative to the current folder, so it has to be the
    // temporary one while the cars are made.
    platform::ChangeFolder(folder.path());
    const core::Tuning& tuning = core::RaceTuning();
    for (const char* name : {"Roadster", "Twice", "Short", "Hidden", "roadster"})
        TCar::Create(0, Driver(1), name);
    platform::ChangeFolder(before);

    EXPECT_EQ(Car(0).sportsname, "Roadster");
    // A handling point is worth a tenth, so 15 adds 1.5, with the sum held at 5.
    EXPECT_NEAR(Car(0).handling, std::min(5.0, tuning.handling_standard + 1.5), 1e-6);
    // An acceleration point is worth 1/500: 20 / 500 = 0.04.
    EXPECT_NEAR(Car(0).accel, tuning.accel_standard + 0.04, 1e-6);
    // A top speed point is worth a fifth: -10 / 5 = -2.
    EXPECT_NEAR(Car(0).topspeed, tuning.topspeed_standard - 2, 1e-6);
    // (1 + 2) / 10 = 0.3 from the two lines.
    EXPECT_NEAR(Car(1).handling, tuning.handling_standard + 0.3, 1e-6)
        << "a name listed twice adds both lines";
    EXPECT_NEAR(Car(1).topspeed, tuning.topspeed_standard + 1, 1e-6);
    for (int place : {2, 3, 4}) {
        EXPECT_NEAR(Car(place).handling, tuning.handling_standard, 1e-6) << "no line of its own: " << place;
        EXPECT_EQ(Car(place).startaccel, 0);
    }
}

TEST_F(CarModel, ARatingAboveTheBoundIsHeldThere) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Media/Cars");
    // By the same scales these add 10 to handling, -18 to acceleration and 10 to top speed. The
    // first two pass their bounds of 5 and -10.
    std::ofstream(folder / "Media/Cars/Cars.ini") << "Rocket,100,-9000,50,24,17\n";
    const std::string before = platform::CurrentFolder();
    platform::ChangeFolder(folder.path());
    TCar::Create(0, Driver(1), "Rocket");
    platform::ChangeFolder(before);
    EXPECT_EQ(Car(0).handling, 5);
    EXPECT_EQ(Car(0).accel, -10);
    EXPECT_NEAR(Car(0).topspeed, core::RaceTuning().topspeed_standard + 10, 1e-6)
        << "top speed is not bounded";
}

TEST_F(CarModel, PositionTextsAndLookUps) {
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3.
    for (const auto& [position, text] : std::vector<std::pair<int, std::string>>{{1, "1st"},
                                                                                 {2, "2nd"},
                                                                                 {3, "3rd"},
                                                                                 {4, "4th"},
                                                                                 {11, "11th"},
                                                                                 {12, "12th"},
                                                                                 {13, "13th"},
                                                                                 {20, "20th"}}) {
        TCar car;
        car.position = position;
        EXPECT_EQ(car.GetPositionString(), text);
    }

    EXPECT_EQ(TCar::SelectHumanCar(), nullptr);
    // Driver 1 is made second, so that choosing by driver and choosing the first car give
    // different results.
    for (int id : {3, 1, 2}) TCar::Create(0, Driver(id), "");
    EXPECT_EQ(TCar::SelectHumanCar(), (*TCar::list)[1]) << "no player: the car of driver 1";
    // Takes driver 1 out of the field, which leaves the first car as the last resort.
    Car(1).mydriver = Driver(5);
    EXPECT_EQ(TCar::SelectHumanCar(), (*TCar::list)[0]) << "else the first car";
    Car(2).controller = 1;
    EXPECT_EQ(TCar::SelectHumanCar(), (*TCar::list)[2]);
    EXPECT_EQ(TCar::SelectByDriverId(3), (*TCar::list)[0]);
    EXPECT_EQ(TCar::SelectByDriverId(9), nullptr);
    // Positions count from 1 and the list from 0; with three cars, position 4 finds none.
    EXPECT_EQ(TCar::GetCarByPosition(3), (*TCar::list)[2]);
    EXPECT_EQ(TCar::GetCarByPosition(4), nullptr);
}

}  // namespace
}  // namespace race
