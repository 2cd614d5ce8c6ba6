#pragma once
// Made-up content for the gadgets the game fills at run time (labels,
// tables, boxes, picture canvases), so a screen can be judged as a player
// sees it rather than empty. For review pictures only.
namespace skin_render {

// The launcher's boxes and joystick label.
void FillLauncherSamples();

// Every screen of the game window; needs the gadget handles bound.
void FillGameSamples();

}  // namespace skin_render
