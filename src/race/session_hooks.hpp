#pragma once
// What a session calls in the rooms above the race engine and in the parts
// of the game still to come (the editor, the career's screens and
// relationships). Each is filled at start-up by the
// room that provides it; an unset hook is skipped, so a session runs
// without them.
#include <functional>
#include <string>
#include <utility>

namespace race {

struct SessionHooks {
    // Screens a session returns to.
    std::function<void()> show_title_screen;
    std::function<void()> show_home_screen;
    std::function<void(const std::string& winner, const std::string& circuit, int position)> show_news_screen;
    std::function<void()> show_editor_screen;

    // The career around a session.
    std::function<void()> save_game_data;
    std::function<void()> disable_daily_actions;
    // kind 1 boss, 2 pit crew, 3 fans, 4 friends; save 1 stores at once.
    std::function<void(int kind, float amount, int save)> change_relationship;
};

SessionHooks& Hooks();

// Calls the hook when it is set.
template <typename Hook, typename... Args>
void CallHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace race
