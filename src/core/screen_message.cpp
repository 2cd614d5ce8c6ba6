/*
 * Queues timed notices in one shared list and draws them against App().GameTime. Create stamps
 * start and finish times, DrawAll shifts a notice that would collide with its predecessor, then
 * lets Draw paint it or report it finished. Draw sets scale and opacity as drawing state, which
 * DrawText relies on.
 */
#include "core/screen_message.hpp"

#include "core/app_state.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "support/log.hpp"

namespace core {

std::list<TScreenMessage>& TScreenMessage::List() {
    static std::list<TScreenMessage> list;
    return list;
}

void TScreenMessage::Create(int x, int y, const std::string& message, const platform::ImageRef& img,
                            int duration, int fntsize) {
    const AppState& app = App();
    TScreenMessage m;
    m.x = x == 0 ? app.screenw / 2 : x;
    m.y = y == 0 ? app.screenh / 2 + 230 : y;
    m.message = message;
    m.img = img;
    if (img) platform::MidHandleImage(img);
    m.starttime = app.GameTime;
    m.delaytime = duration;
    m.finishtime = app.GameTime + duration;
    m.fntsize = fntsize;
    List().push_back(std::move(m));
    support::LogMessage("Create message: " + message);
}

void TScreenMessage::DrawAll() {
    int previous_finish = 0, previous_x = 0;
    auto& list = List();
    for (auto it = list.begin(); it != list.end();) {
        // Only the entry just before is compared. If it ends at 3000 and this one has the same x,
        // starts at 1500 and lasts 2000, it moves to 3500 to 5500; the next pass leaves it there.
        if (it->starttime < previous_finish && it->x == previous_x) {
            it->starttime = previous_finish + 500;
            it->finishtime = previous_finish + 500 + it->delaytime;
        }
        // Taken before Draw, because the entry may be erased on the next step.
        previous_finish = it->finishtime;
        previous_x = it->x;
        it = it->Draw(App().GameTime) ? std::next(it) : list.erase(it);
    }
    platform::SetScale(1, 1);
    platform::SetAlpha(1);
}

bool TScreenMessage::Draw(int now) {
    if (now < starttime) return true;
    if (now > finishtime) return false;
    // One percent of the lifetime. For 2000 the unit is 20: fade-in lasts 500, fade-out begins
    // after 1500, and scale climbs from 1 to 1.5.
    int unit = (finishtime - starttime) / 100;
    // Lifetimes under 100 would otherwise divide by zero.
    if (unit == 0) unit = 1;
    const float elapsed = float(now - starttime);
    if (now < starttime + 25 * unit) alfa = elapsed / float(unit) / 25.0f;
    if (now > starttime + 75 * unit) alfa = float(finishtime - now) / float(unit) / 25.0f;
    scl = 1.0f + elapsed / float(unit) / 200.0f;
    platform::SetScale(scl, scl);
    platform::SetAlpha(alfa);
    platform::SetColor(255, 255, 255);
    if (img) platform::DrawImage(img, float(x), float(y));
    if (!message.empty()) DrawText();
    return true;
}

void TScreenMessage::DrawText() const {
    const platform::BitmapFont& font = fntsize == 2 ? App().FontMedium : App().FontSmall;
    const float left = float(x) - float(font.TextWidth(message)) * scl / 2.0f;
    float top = float(y);
    if (img) top += float(platform::ImageHeight(img) / 2) * scl;
    // The black copy goes first so that the offset white one lies over it as a shadowed text.
    platform::SetColor(0, 0, 0);
    font.DrawText(message, left, top);
    platform::SetColor(255, 255, 255);
    font.DrawText(message, left + 2, top - 2);
}

}  // namespace core
