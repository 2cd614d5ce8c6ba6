#pragma once
// Loading the skinned interface: once for the launcher, once more for the
// game window.
#include <string>

namespace core {

// Registers the gadget kinds with the description loader; only the first
// call does anything, so the game window's load finds them registered.
void RegisterInterfaceGadgetTypes();

// Loads the skin from "Skin", the four interface fonts from the embedded
// TrueType file and every interface description.
void LoadInterface(const std::string& font_file);

// Empties the toolkit of the launcher's interface, loads the game's, applies
// the skin colours and centres the layout.
void BuildGameInterface();

}  // namespace core
