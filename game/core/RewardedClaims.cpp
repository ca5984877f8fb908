#include "game/core/RewardedClaims.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace brawler {

void RewardedClaims::Add(RewardedClaimant who, Flag flag, engine::Component& owner, std::function<void()> pay) {
    Rows& rows = S().rows;
    // Rows of one claimant keep the order they came in, as a scene search finds them.
    const auto at = std::upper_bound(rows.begin(), rows.end(), who,
                                     [](RewardedClaimant w, const Row& row) { return w < row.who; });
    rows.insert(at, Row{who, flag, engine::Ref<engine::Component>(owner), std::move(pay)});
}

void RewardedClaims::Remove(const engine::Component& owner) {
    Lower(owner);
    std::erase_if(S().rows, [&](const Row& row) { return !row.owner || row.owner == &owner; });
}

void RewardedClaims::Lower(const engine::Component& owner) {
    for (const Row& row : S().rows)
        if (row.owner == &owner) row.flag() = 0;
}

const RewardedClaims::Row* RewardedClaims::FirstIn(const engine::World& world, Rows::const_iterator from,
                                                   Rows::const_iterator to) {
    for (auto it = from; it != to; ++it) {
        const engine::Component* owner = it->owner.Get();
        if (owner && &owner->gameObject().world() == &world && owner->gameObject().activeInHierarchy()) return &*it;
    }
    return nullptr;
}

RewardedClaims::Paid RewardedClaims::Finished(const engine::World& world) {
    // A copy: a callback may open or close objects that have rows.
    const Rows rows = S().rows;
    Paid paid;
    bool dialogAsked = false;
    for (auto from = rows.cbegin(); from != rows.cend();) {
        const RewardedClaimant who = from->who;
        const auto to = std::find_if(from, rows.cend(), [who](const Row& row) { return row.who != who; });
        const bool dialog = who != RewardedClaimant::FreeVideo;
        // Of the dialogs only the first whose flag is up is asked, found in the scene or not.
        if (!(dialog && dialogAsked) && from->flag() == 1) {
            dialogAsked = dialogAsked || dialog;
            if (const Row* row = FirstIn(world, from, to)) {
                row->pay();
                (dialog ? paid.dialog : paid.freeVideo) = true;
            }
        }
        from = to;
    }
    return paid;
}

void RewardedClaims::Unfinished() {
    for (const Row& row : S().rows) row.flag() = 0;
}

} // namespace brawler
