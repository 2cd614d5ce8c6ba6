#pragma once
// The one options row (id 1) of the open database, career or quick race,
// and the quick-race file that holds a row of its own.
#include <string>

namespace career {

// Row 1 of table options of the shared connection into the option values;
// without the table every value reads 0.
int LoadOptions();
// The option values into row 1, one transaction per column; the version
// column is left alone, and without a row nothing is written.
int SaveOptions();

// Table options with its row for the current difficulty; joins the
// transaction in force.
int CreateOptionsTable(int laps);

// saveloc + "Save/QuickRace.db".
std::string QuickRacePath();
// The quick-race file made afresh: the world database plus the options
// table with its row of five laps. The shared connection is closed after.
int CreateQuickRaceDatabase();

}  // namespace career
