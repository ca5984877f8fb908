#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Process.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace brawler {

// Who can wait for a rewarded advertisement, in the order the advertisement front
// asks them: the free-coin video offer, then the result dialogs.
enum class RewardedClaimant { FreeVideo, LoseDialog, WinDialog, EndlessDialog };

// The table a rewarded advertisement is paid from: one row per scene object that can
// ask for one, with its waiting flag (1 while it waits) and its callback. The objects
// put their rows in themselves and take them out when they go, so the front that
// pays knows none of them. A video watched to the end pays the free-coin offer when
// its flag is up, and then the first result dialog (in claimant order) whose flag is
// up; a video that ends otherwise pays nobody and lowers every flag, so a later
// video never pays for a skipped one.
class RewardedClaims {
public:
    // Reads and writes a claimant's flag where it lives.
    using Flag = int& (*)();
    // What a finished video paid.
    struct Paid {
        bool freeVideo = false;
        bool dialog = false;
    };

    // owner's row; its callback runs only while owner lives.
    static void Add(RewardedClaimant who, Flag flag, engine::Component& owner, std::function<void()> pay);
    // Takes owner's rows out, lowering their flags: what is gone waits for nothing.
    static void Remove(const engine::Component& owner);
    // Lowers the flags of owner's rows.
    static void Lower(const engine::Component& owner);

    // A video watched to the end, shown by a front of world: pays the waiting rows
    // whose objects are active in world.
    static Paid Finished(const engine::World& world);
    // A video skipped or failed: every flag goes down.
    static void Unfinished();

private:
    struct Row {
        RewardedClaimant who;
        Flag flag;
        engine::Ref<engine::Component> owner;
        std::function<void()> pay;
    };
    using Rows = std::vector<Row>;
    struct State {
        Rows rows;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }

    static const Row* FirstIn(const engine::World& world, Rows::const_iterator from, Rows::const_iterator to);
};

} // namespace brawler
