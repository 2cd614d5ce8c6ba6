/*
 * Drains the toolkit's event queue and runs the action registered for the gadget that raised an
 * event. The registration functions fill one shared set of tables, keyed by gadget pointer, and
 * ProcessEvents looks sources up in them. Select and value events have separate tables, so one
 * gadget can have a row in both. The result flag is passed by reference through the actions and
 * returned when the queue is empty; the exit button cuts this short.
 */
#include "core/dispatch.hpp"

#include <set>
#include <unordered_map>

#include "core/app_state.hpp"
#include "core/resources.hpp"
#include "toolkit/event.hpp"

namespace core {

namespace {

struct Row {
    DispatchAction action;
    bool once = false;
};

struct Tables {
    std::unordered_map<const toolkit::zim_TGadget*, Row> select, value;
    const toolkit::zim_TGadget* exit_button = nullptr;
    std::function<void()> before;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

void Run(std::unordered_map<const toolkit::zim_TGadget*, Row>& rows, const toolkit::zim_TGadget* source,
         std::set<const toolkit::zim_TGadget*>& acted, int& result) {
    const auto row = rows.find(source);
    if (row == rows.end()) return;
    // insert reports false for a source already in the set. The set belongs to one ProcessEvents
    // call, so the gadget can act again in the next pass.
    if (row->second.once && !acted.insert(source).second) return;
    // A copy: the action may register rows of its own.
    const DispatchAction action = row->second.action;
    action(result);
}

}  // namespace

void OnSelect(const toolkit::zim_TGadget* source, DispatchAction action, bool once) {
    // Registering the same gadget again replaces its earlier row.
    if (source) TheTables().select[source] = Row{std::move(action), once};
}

void OnValue(const toolkit::zim_TGadget* source, DispatchAction action) {
    if (source) TheTables().value[source] = Row{std::move(action), false};
}

void SetExitButton(const toolkit::zim_TGadget* source) {
    TheTables().exit_button = source;
}

void SetTextFieldColourRefresh(std::function<void()> refresh) {
    TheTables().before = std::move(refresh);
}

void RefreshTextFieldColours() {
    if (TheTables().before) TheTables().before();
}

void ClearDispatchRows() {
    Tables& tables = TheTables();
    tables.select.clear();
    tables.value.clear();
    // The colour refresh is not a row and stays installed.
    tables.exit_button = nullptr;
}

void PlayOnFxChannel(const platform::SoundRef& sound) {
    const platform::ChannelRef& channel = App().FxChannel;
    // A sound still playing is left to finish, so a burst of events does not restart it.
    if (!platform::ChannelPlaying(channel)) platform::PlaySound(sound, channel);
}

int ProcessEvents() {
    Tables& tables = TheTables();
    RefreshTextFieldColours();
    int result = 0;
    std::set<const toolkit::zim_TGadget*> acted;
    while (toolkit::zim_CountEvents() > 0) {
        toolkit::zim_PollEvent();
        const toolkit::zim_TGadget* source = toolkit::zim_EventSource();
        switch (toolkit::zim_EventID()) {
            case toolkit::EVENT_GADGET_OPEN:
            case toolkit::EVENT_GADGET_CLOSE:
                PlayOnFxChannel(Res().SndOpen);
                break;
            case toolkit::EVENT_GADGET_SELECT:
                PlayOnFxChannel(Res().SndClick);
                // The null test matters: without it an event with no source would match an exit
                // button that was not set.
                if (source && source == tables.exit_button) {
                    App().Database.Close();
                    return 1;
                }
                // An action that sets the result does not stop the loop; the events behind it are
                // still handled.
                Run(tables.select, source, acted, result);
                break;
            case toolkit::EVENT_GADGET_ACTION:
                Run(tables.value, source, acted, result);
                break;
            default:
                break;
        }
    }
    return result;
}

}  // namespace core
