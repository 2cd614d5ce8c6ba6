#pragma once
// Hooks of the circuit drawing for what is drawn by later rooms.
#include <functional>

namespace race {

// The editor's palette and placement preview, drawn last in editing.
void SetEditorPaletteHook(std::function<void()> hook);

}  // namespace race
