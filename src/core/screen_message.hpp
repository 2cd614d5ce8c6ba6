#pragma once
// Short floating notices drawn over any screen for a while on the game
// clock: they fade in, grow slowly and fade out; notices for the same x
// wait for each other instead of overlapping.
#include <list>
#include <string>

#include "platform/image.hpp"

namespace core {

class TScreenMessage {
  public:
    int x = 0, y = 0;
    std::string message;
    int fntsize = 1;  // 1 the small bitmap font, 2 the medium one
    platform::ImageRef img;
    int starttime = 0, delaytime = 0, finishtime = 0;
    float alfa = 1.0f, scl = 1.0f;

    // x 0 is the horizontal centre, y 0 is 230 pixels below the vertical
    // centre.
    static void Create(int x, int y, const std::string& message, const platform::ImageRef& img, int duration,
                       int fntsize);
    static void DrawAll();
    static std::list<TScreenMessage>& List();

  private:
    // False when the message is over and must leave the list.
    bool Draw(int now);
    void DrawText() const;
};

}  // namespace core
