// A new career as the new-player screen creates it: the names, dates and
// save names it refuses, the seat it takes, and the save it replaces.
#include <gtest/gtest.h>

#include "career_fixture.hpp"

namespace {

using NewCareer = CareerTest;

TEST_F(NewCareer, NamesTakenByTheWorldOrReservedAreRefused) {
    struct Case {
        const char* name;
        const char* save;
        const char* stored;  // nullptr: refused, no file
    };
    const Case cases[] = {
        {"", "Empty1", "Player"},
        {"", "Empty2", "Player"},  // the check looks at the world's drivers only
        {"Rhys Calloway", "World", nullptr},
        {"Stellan Voss", "Reserved", nullptr},
        {"Jo O'Neil", "Apostrophe", "Jo O'Neil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        frontend::SetUpScreen_Start();
        boxes.clear();
        Answer(true);
        Create({c.name, c.save});
        const std::string file = SaveFile(std::string(c.save) + ".db");
        if (!c.stored) {
            EXPECT_EQ(platform::GetFileKind(file), platform::FileKind::None);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], support::GetLocaleText("CMESSAGE_INVALIDNAME"));
            EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_newplayer");
            continue;
        }
        EXPECT_EQ(Query(file, "SELECT name FROM driver WHERE id = 21"), c.stored);
        EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_options");
    }
}

TEST_F(NewCareer, TheSecondSeatTheBirthplaceAndTheOptionsOfANewCareer) {
    core::Options().difficulty = 3;  // a quick race on Hard before
    core::Options().laps = 25;
    Answer(true);
    Create({"Jo", "Seat2", /*team=*/2, /*driver=*/1});
    const std::string file = SaveFile("Seat2.db");
    const std::string displaced = Query(file, "SELECT driver2 FROM team WHERE id = 3");
    EXPECT_EQ(displaced, "21");
    EXPECT_EQ(Query(file, "SELECT driver1 FROM team WHERE id = 3"),
              Query(std::string(KORVANTA_BINARY_DIR) + "/data/Database/KVTA.db",
                    "SELECT driver1 FROM team WHERE id = 3"));
    const std::string world = Query(std::string(KORVANTA_BINARY_DIR) + "/data/Database/KVTA.db",
                                    "SELECT driver2 FROM team WHERE id = 3");
    EXPECT_EQ(career::TDriver::GetDriverById(std::stoi(world))->team, 0);
    // An empty birthplace is the nation's name: the first nationality in
    // alphabetical order.
    EXPECT_EQ(Query(file,
                    "SELECT pob = (SELECT name FROM nation WHERE id = driver.nationality) FROM driver "
                    "WHERE id = 21"),
              "1");
    EXPECT_EQ(Query(file, "SELECT difficulty, laps, view, version FROM options"), "2,10,3,v1.03");
    EXPECT_EQ(
        Query(file, "SELECT day, week, year, cash, relboss, relpitcrew, relfans, relfriends FROM gamedata"),
        "1,1,1,1000,50,50,50,50");
    EXPECT_EQ(Query(file, "SELECT count(*) FROM sqlite_master WHERE name IN ('history', 'shopitems')"), "2");
    EXPECT_EQ(core::Career().PlayerId, 21);
    EXPECT_EQ(core::Options().laps, 10);
    EXPECT_NE(core::Gadgets().btn_OpCancel->gHidden, 0);
    EXPECT_EQ(support::SharedDatabase().handle != nullptr, true);
}

TEST_F(NewCareer, BirthDatesAreDayNumbersAndDaysTheMonthLacksAreRefused) {
    struct Case {
        int day, month;
        int julian;  // 0: refused
    };
    // Day numbers counted from 1 January 2000, day 2451545.
    const Case cases[] = {{1, 1, 2451545 - 4383},
                          {29, 2, 2451545 - 4383 + 59},
                          {31, 12, 2451545 - 4383 + 365},
                          {30, 2, 0},
                          {31, 4, 0}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
        frontend::SetUpScreen_Start();
        boxes.clear();
        Answer(true);
        const std::string save = "Date" + std::to_string(++n);
        Create({"Jo", save, 0, 0, c.day - 1, c.month - 1});
        const std::string file = SaveFile(save + ".db");
        if (c.julian == 0) {
            EXPECT_EQ(platform::GetFileKind(file), platform::FileKind::None);
            EXPECT_EQ(boxes, std::vector<std::string>{support::GetLocaleText("CMESSAGE_INVALIDDATE")});
        } else {
            EXPECT_EQ(Query(file, "SELECT dob FROM driver WHERE id = 21"), std::to_string(c.julian));
        }
    }
}

TEST_F(NewCareer, SaveNamesThatWouldLeaveTheSaveFolderAreRefused) {
    const char* refused[] = {"",     ".",         "..",        "../Escaped", "a/b",
                             "a\\b", "QuickRace", "quickRACE", "tab\there"};
    for (const char* save : refused) {
        SCOPED_TRACE(save);
        frontend::SetUpScreen_Start();
        boxes.clear();
        Answer(true);
        Create({"Jo", save});
        EXPECT_EQ(boxes, std::vector<std::string>{support::GetLocaleText("CMESSAGE_INVALIDSAVENAME")});
    }
    EXPECT_EQ(platform::ListFolder(folder / "Save"), std::vector<std::string>{});
    EXPECT_EQ(platform::GetFileKind(folder / "Escaped.db"), platform::FileKind::None);
}

TEST_F(NewCareer, ASaveDifferingOnlyInCaseIsAskedForAndNoKeepsItByteForByte) {
    Answer(true);
    Create({"Jo", "MySave"});
    support::SharedDatabase().Close();
    const std::string before = Bytes(SaveFile("MySave.db"));

    frontend::SetUpScreen_Start();
    boxes.clear();
    Answer(false);
    Create({"Ann", "mysave"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("MySave.db"), std::string::npos);
    EXPECT_EQ(Bytes(SaveFile("MySave.db")), before);
    EXPECT_EQ(platform::ListFolder(folder / "Save"), std::vector<std::string>{"MySave.db"});

    frontend::SetUpScreen_Start();
    Answer(true);
    Create({"Ann", "mysave"});
    EXPECT_EQ(platform::ListFolder(folder / "Save"), std::vector<std::string>{"MySave.db"});
    EXPECT_EQ(Query(SaveFile("MySave.db"), "SELECT name FROM driver WHERE id = 21"), "Ann");
}

TEST_F(NewCareer, ACopyThatFailsKeepsTheOldCareer) {
    Answer(true);
    Create({"Jo", "Keep"});
    support::SharedDatabase().Close();
    const std::string before = Bytes(SaveFile("Keep.db"));

    frontend::SetUpScreen_Start();
    boxes.clear();
    Answer(true);
    Fill({"Ann", "Keep"});
    // The world database cannot be found from another working folder.
    TempFolder elsewhere;
    ASSERT_TRUE(platform::ChangeFolder(elsewhere.path()));
    Select(core::Gadgets().btn_NPProceed);
    ASSERT_TRUE(platform::ChangeFolder(std::string(KORVANTA_BINARY_DIR) + "/data"));
    ASSERT_EQ(boxes.size(), 2u);  // overwrite?, then the failure
    EXPECT_EQ(boxes[1], core::ReplaceAll(support::GetLocaleText("CMESSAGE_SAVEFAILED"), "$item", "Keep"));
    EXPECT_EQ(Bytes(SaveFile("Keep.db")), before);
    EXPECT_EQ(platform::ListFolder(folder / "Save"), std::vector<std::string>{"Keep.db"});
    EXPECT_EQ(toolkit::zim_GetScreenName(), "screen_newplayer");
}

}  // namespace
