/*
 * Loads the embedded credit lines into one shared list, then floats them up in turn on the game
 * clock, starting over after the last.
 */
#include "core/credits.hpp"

#include "core/app_state.hpp"
#include "core/screen_message.hpp"
#include "platform/stream.hpp"
#include "platform/system.hpp"

namespace core {

CreditsState& Credits() {
    static CreditsState state;
    return state;
}

int LoadCredits() {
    auto stream = platform::OpenInput("incbin::Inc/Credits.txt");
    if (!stream) platform::ThrowRuntimeError("Could not open file: Credits.txt");
    while (!stream->Eof()) {
        std::string line = stream->ReadLine();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Lines are appended, so a second call would list the credits twice.
        Credits().CreditLines.push_back(std::move(line));
    }
    return 0;
}

int ShowNextCredit() {
    CreditsState& credits = Credits();
    const AppState& app = App();
    // With the last line shown at 10000, a call at 15000 still waits and one at 15001 shows the
    // next. The empty check also guards the indexing below.
    if (credits.CreditLines.empty() || app.GameTime <= credits.LastCreditTime + 5000) return 0;
    const std::string line = credits.CreditLines[credits.CreditIndex];
    // Wrapping here keeps the index valid for the next call: three lines run 0, 1, 2, 0.
    if (++credits.CreditIndex == int(credits.CreditLines.size())) credits.CreditIndex = 0;
    credits.LastCreditTime = app.GameTime;
    TScreenMessage::Create(app.screenw / 4, app.screenh - 78, line, nullptr, 3000, 1);
    return 0;
}

}  // namespace core
