#pragma once
// A frames-per-second counter over the millisecond clock.

namespace toolkit {

class zim_FPS {
  public:
    // Counts a frame; once a second the count becomes the figure.
    static void Update();
    // The last whole second's frames, 0 until a second has passed.
    static int GetFPS();
};

}  // namespace toolkit
