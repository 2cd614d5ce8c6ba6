#pragma once
// Connects the application core to the rooms above it: the start-up steps
// they own, the rows of the event dispatcher whose handlers exist, and the
// title screen.
namespace frontend {

// Fills the start-up hooks; called by main()
// before the start-up sequence runs.
void WireStartup();

// Registers the dispatch rows; run once the gadget handles exist.
void WireInterface();

}  // namespace frontend
