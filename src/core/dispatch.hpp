#pragma once
// The one place the program reacts to its interface: every queued event is
// handed to the row of its source gadget, told apart by handle, not name.
// The rooms that own the handlers register their rows at start-up.
#include <functional>

#include "platform/audio.hpp"

namespace toolkit {
class zim_TGadget;
}

namespace core {

// A row's action; it may set the result flag that ends the calling loop.
using DispatchAction = std::function<void(int& result)>;

// Rows for select events (a button released, an item chosen) and for value
// events (a box ticked, a slider moved). A gadget without a handle is
// ignored. A row marked once acts on the first of several events of its
// gadget in one queue only: quitting or continuing a session twice would
// act on a session that is already over.
void OnSelect(const toolkit::zim_TGadget* source, DispatchAction action, bool once = false);
void OnValue(const toolkit::zim_TGadget* source, DispatchAction action);
// The exit button: closes the database and ends the menu loop at once,
// leaving later events queued.
void SetExitButton(const toolkit::zim_TGadget* source);
// The editable text fields' colours, refreshed before each pass over the
// queue and in every frame of the message box.
void SetTextFieldColourRefresh(std::function<void()> refresh);
void RefreshTextFieldColours();
// Forgets every row (for tests).
void ClearDispatchRows();

// Empties the queue into the rows; 1 when the calling loop should end.
int ProcessEvents();

// Plays an interface sound on the effects channel unless it is busy.
void PlayOnFxChannel(const platform::SoundRef& sound);

}  // namespace core
