/*
 * Changes the player's standing with four groups in memory, shows the change as a floating
 * message, and writes the result to the career on request. RelationOf turns a kind into a pointer
 * into the career state, so one piece of arithmetic serves all four values. SaveGameData stores
 * them together with the date, which keeps the two in step in the file.
 */
#include "career/relationships.hpp"

#include <string>

#include "career/transaction.hpp"
#include "core/app_state.hpp"
#include "core/format.hpp"
#include "core/resources.hpp"
#include "core/screen_message.hpp"
#include "support/locale_text.hpp"
#include "support/row_helpers.hpp"

namespace career {

namespace {

constexpr int kFaceMessageMs = 2000;

// Points straight into the career state, so writing through value changes the career itself. Both
// pointers are null for an unknown kind.
struct Relation {
    int* value;
    const char* label_key;
};

Relation RelationOf(int kind) {
    core::CareerState& c = core::Career();
    switch (kind) {
        case kRelationBoss:
            return {&c.relboss, "Boss"};
        case kRelationPitCrew:
            return {&c.relpitcrew, "Pit Crew"};
        case kRelationFans:
            return {&c.relfans, "Fans"};
        case kRelationFriends:
            return {&c.relfriends, "Friends"};
        default:
            return {nullptr, nullptr};
    }
}

const platform::ImageRef& FaceFor(float delta) {
    const core::Resources& res = core::Res();
    if (delta > 0) return res.ImgSmiley1;
    if (delta < 0) return res.ImgSmiley3;
    return res.ImgSmiley2;
}

}  // namespace

// The sum is cut to a whole number before it is limited: 50 with -2.5 gives 47.5 and then 47,
// while 98 with 5 gives 103 and then 100. A rise of 0.5 from 50 therefore changes nothing.
int ChangeRelationship(int kind, float delta, int save) {
    const Relation relation = RelationOf(kind);
    std::string label;
    if (relation.value) {
        label = support::GetLocaleText(relation.label_key);
        int changed = int(float(*relation.value) + delta);
        core::ClampInt(changed, 0, 100);
        *relation.value = changed;
    }
    // The message appears for an unknown kind too, with an empty label. Its face follows the delta
    // asked for, so a rise at 100 still shows the face for a gain.
    core::TScreenMessage::Create(0, 0, label, FaceFor(delta), kFaceMessageMs, 2);
    if (save != 0) SaveGameData();
    return 0;
}

int SaveGameData() {
    support::TSQLiter& db = support::SharedDatabase();
    if (!db.handle) return 0;
    const core::CareerState& c = core::Career();
    // These are the seven columns ReadCareerState reads when a career is loaded; a value added to
    // one list has to be added to the other.
    const std::pair<const char*, int> columns[] = {{"day", c.day},
                                                   {"week", c.week},
                                                   {"year", c.year},
                                                   {"relboss", c.relboss},
                                                   {"relpitcrew", c.relpitcrew},
                                                   {"relfans", c.relfans},
                                                   {"relfriends", c.relfriends}};
    Transaction transaction(db);
    for (const auto& [column, value] : columns)
        db.Query(std::string("UPDATE gamedata SET ") + column + " = " + std::to_string(value) +
                 " WHERE id = 1");
    return 0;
}

}  // namespace career
