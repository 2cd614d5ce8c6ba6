/*
 * Rebuilds a circuit table from the folder as it is on disk at that moment, dropping the old rows
 * and leaving the selection on the first.
 */
#include "frontend/circuit_list.hpp"

#include <string_view>

#include "core/app_state.hpp"
#include "core/event_queue.hpp"
#include "platform/files.hpp"
#include "race/circuit_names.hpp"

namespace frontend {

namespace {

constexpr std::string_view kTrackExtension = ".trk";

}  // namespace

std::string CircuitFolder() {
    return core::App().saveloc + "Tracks/";
}

void FillCircuitTable(toolkit::zim_TTable& table) {
    table.ClearItems();
    core::DiscardEvents();
    for (const std::string& entry : platform::ListFolder(core::App().saveloc + "Tracks")) {
        if (!entry.ends_with(kTrackExtension)) continue;
        // "Oval.trk" is listed as "Oval"; the check that follows sees the name already cut.
        const std::string name = entry.substr(0, entry.size() - kTrackExtension.size());
        if (race::IsPlainCircuitName(name)) table.AddItem({name}, 0, {}, {});
    }
    table.SelectItem(0);
}

}  // namespace frontend
