#pragma once
// The title screen's quick race: a circuit of the user's track folder, any
// driver of the world, the options of the quick-race file, one race.
namespace frontend {

// Opens or closes the quick-race panel; only while its button is enabled.
int ButtonQuickRace();
// Makes the quick-race file current (rebuilt when missing or of another
// version) and fills the panel's circuits and drivers.
int SetUpPanel_QuickRace();
int ButtonQuickRaceOptions();
// Races the selected circuit as the selected driver; nothing without a
// selected circuit.
int StartQuickRace();

}  // namespace frontend
