/*
 * Lays the boss portraits out afresh in every late update, so position, size, colour and caption
 * follow the bosses' state and nothing has to be told when a boss falls. The chain's line-up gives
 * the order, and its current boss decides which portrait is the one being fought. Each boss is
 * matched to its slot by identity.
 */
#include "game/endless/BossChainPortraits.h"

#include "engine/core/GameObject.h"
#include "game/boss/BossController.h"
#include "game/endless/EndlessBossSceneController.h"

namespace brawler {
namespace {

constexpr engine::Color kFighting = engine::Color::Rgb8(255, 214, 64);
constexpr engine::Color kWaiting = engine::Color::Rgb8(150, 156, 186);
constexpr engine::Color kDimmed = engine::Color::Rgb8(120, 120, 140);
constexpr engine::Color kBeaten = engine::Color::Rgb8(236, 64, 60);

} // namespace

// Compares addresses, so the slots may stand in any order. Null means that this boss has no slot,
// and the caller passes it over.
const BossChainPortraits::Slot* BossChainPortraits::SlotOf(const BossController& boss) const {
    for (const Slot& slot : slots)
        if (slot.boss.Get() == &boss) return &slot;
    return nullptr;
}

void BossChainPortraits::LateUpdate() {
    if (!chain) return;
    const auto& lineUp = chain->LineUp();
    const BossController* current = chain->currentBoss.Get();
    // Centres the row on zero: two bosses stand at -62 and 62. The size is tested first because
    // size() - 1 is unsigned and would wrap to a huge number for an empty line-up.
    const float first = -0.5f * SPACING * float(lineUp.size() > 0 ? lineUp.size() - 1 : 0);
    for (std::size_t i = 0; i < lineUp.size(); ++i) {
        if (!lineUp[i]) continue;
        const BossController& boss = *lineUp[i];
        const Slot* slot = SlotOf(boss);
        if (!slot || !slot->portrait) continue;
        engine::GameObject& object = slot->portrait->gameObject();
        object.transform().localPosition = {first + SPACING * float(i), 0.0f};
        // The chain's currentBoss still points to the last boss after its death, so isDead has to
        // be tested too, or a beaten boss would keep its "FIGHT".
        const bool fighting = &boss == current && !boss.isDead;
        const bool waiting = !boss.isDead && !fighting;
        const float scale = waiting ? WAITING_SCALE : 1.0f;
        object.transform().localScale = {scale, scale};
        slot->portrait->color = waiting ? kDimmed : engine::Color::White();
        const engine::Color mark = boss.isDead ? kBeaten : fighting ? kFighting : kWaiting;
        if (slot->captionPlate) slot->captionPlate->color = mark;
        if (slot->caption) slot->caption->SetText(boss.isDead ? "DOWN" : fighting ? "FIGHT" : "NEXT");
    }
}

} // namespace brawler
