#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brawler {

class BossController;
class EndlessBossSceneController;

// The line-up of a boss chain under the hearts: one portrait per queued boss, in the
// order they come. The boss being fought is shown full size in colour with "FIGHT",
// a boss still to come dimmed and smaller with "NEXT", a beaten one as a skull with
// "DOWN". A slot appears when its boss is queued (the boss's DisplayAvatar).
class BossChainPortraits : public engine::Component {
public:
    struct Slot {
        engine::Ref<BossController> boss;
        engine::Ref<engine::Image> portrait;   // the boss's avatarImage; its object is the slot
        engine::Ref<engine::Image> captionPlate;
        engine::Ref<engine::Text> caption;
    };

    static constexpr float SPACING = 124.0f;
    static constexpr float WAITING_SCALE = 0.78f;

    engine::Ref<EndlessBossSceneController> chain;
    std::vector<Slot> slots;

    void LateUpdate() override;

private:
    const Slot* SlotOf(const BossController& boss) const;
};

} // namespace brawler
