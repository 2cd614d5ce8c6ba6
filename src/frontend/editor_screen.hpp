#pragma once
// The circuit editor's menu screen: the user's circuit files with load,
// save and delete, the tracing picture, continue, exit; and the colours that
// show which text field takes the player's typing.
namespace frontend {

int SetUpScreen_Editor();
int EditorFillTrackList();
// Loads the selected circuit and names the save field after it.
int EditorLoadTrack();
// Saves under the typed name ("Track_0" when empty, a final ".trk" cut).
// A name that would leave the circuit folder is refused with a message.
int EditorSaveTrack();
// Deletes the selected circuit file after a question.
int EditorDeleteTrack();
// Ticked: the named picture of the circuit folder under the circuit;
// unticked: none.
int EditorLoadBackground();
// 1 when the player confirms leaving the editor; the session is over then.
int EditorQuit();
// Grey while idle, red while taking input.
int UpdateTextFieldColours();

}  // namespace frontend
