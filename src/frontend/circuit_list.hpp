#pragma once
// The user's circuit files as a one-column table, shared by the quick race
// and the circuit editor.
#include <string>

#include "toolkit/table.hpp"

namespace frontend {

// Every file of saveloc + "Tracks" ending exactly in ".trk", listed by its
// name without that ending, in the folder's order; row 0 selected. Queued
// toolkit events are dropped with the old rows. A name that would lead out
// of the folder is never listed.
void FillCircuitTable(toolkit::zim_TTable& table);

// saveloc + "Tracks/".
std::string CircuitFolder();

}  // namespace frontend
