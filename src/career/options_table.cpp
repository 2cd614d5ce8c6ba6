/*
 * Carries the option values between core::Options() and row 1 of the options table, one column at
 * a time, over the shared connection. Loading and saving act on whichever database that connection
 * has open, so the same code serves a career and the quick race. A new row comes from
 * CreateOptionsTable for a database already open, or from CreateQuickRaceDatabase, which builds a
 * whole file and opens and closes it itself.
 */
#include "career/options_table.hpp"

#include <array>
#include <string_view>

#include "career/career_database.hpp"
#include "career/transaction.hpp"
#include "core/app_state.hpp"
#include "platform/files.hpp"
#include "support/row_helpers.hpp"

namespace career {

namespace {

constexpr std::string_view kTable = "options";
constexpr int kRow = 1;

// The columns of the six controls, in control-slot order.
constexpr std::array<std::string_view, 6> kControlColumns = {"keyleft", "keyright", "keyup",
                                                             "keydown", "keypause", "keyinfo"};

int ReadInt(std::string_view column) {
    return support::SelectInt(column, kTable, kRow);
}

void WriteInt(std::string_view column, int value) {
    support::UpdateInt(kTable, column, value, kRow);
}

}  // namespace

int LoadOptions() {
    core::OptionsState& o = core::Options();
    // A new option needs its column named here and in SaveOptions, since the two lists are kept by
    // hand.
    o.laps = ReadInt("laps");
    o.view = ReadInt("view");
    o.radio = ReadInt("radio");
    o.map = ReadInt("map");
    o.fuel = ReadInt("fuel");
    o.damage = ReadInt("damage");
    o.tyres = ReadInt("tyres");
    // The volumes are fractions, so they go through the float helpers; ReadInt would drop the part
    // after the point.
    o.volfx = support::SelectFloat("volfx", kTable, kRow);
    o.volmusic = support::SelectFloat("volmusic", kTable, kRow);
    o.difficulty = ReadInt("difficulty");
    // The slot index ties each column to ControlKeys: slot 0 is keyleft, slot 4 is keypause.
    // Reordering kControlColumns would load the keys of existing rows into the wrong controls.
    for (std::size_t slot = 0; slot < kControlColumns.size(); ++slot)
        o.ControlKeys[slot] = ReadInt(kControlColumns[slot]);
    return 0;
}

int SaveOptions() {
    const core::OptionsState& o = core::Options();
    WriteInt("laps", o.laps);
    WriteInt("view", o.view);
    support::UpdateFloat(kTable, "volfx", o.volfx, kRow);
    support::UpdateFloat(kTable, "volmusic", o.volmusic, kRow);
    WriteInt("difficulty", o.difficulty);
    WriteInt("radio", o.radio);
    WriteInt("map", o.map);
    WriteInt("fuel", o.fuel);
    WriteInt("damage", o.damage);
    WriteInt("tyres", o.tyres);
    for (std::size_t slot = 0; slot < kControlColumns.size(); ++slot)
        WriteInt(kControlColumns[slot], o.ControlKeys[slot]);
    return 0;
}

int CreateOptionsTable(int laps) {
    // Calls the overload that takes a database, passing the laps argument rather than the laps
    // value in core::Options().
    return CreateOptionsTable(support::SharedDatabase(), core::Options().difficulty, laps,
                              core::App().VersionText);
}

std::string QuickRacePath() {
    return core::App().saveloc + "Save/" + std::string(kQuickRaceFileName);
}

int CreateQuickRaceDatabase() {
    const std::string path = QuickRacePath();
    // With the old file removed first, a failed copy can't leave an earlier quick race in its
    // place.
    platform::DeleteFile(path);
    platform::CopyFile(kWorldDatabasePath, path);
    support::TSQLiter& db = support::SharedDatabase();
    OpenForWriting(db, path);
    WriteQuickRaceOptions(db, core::Options().difficulty, core::App().VersionText);
    // LoadOptions and SaveOptions use this same connection, so a database must be opened again
    // before they can reach a row.
    db.Close();
    return 0;
}

}  // namespace career
