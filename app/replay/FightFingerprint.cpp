/*
 * Folds the state of the fight into one FNV-1a value. Now() feeds a local Digest in a fixed
 * sequence, and that sequence is part of the result: adding, dropping or moving an item changes
 * the fingerprints compared with those already stored in recordings.
 */
#include "app/replay/FightFingerprint.h"

#include <random>
#include <string>

#include "engine/core/FloatBits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/EnemyBase.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/Player.h"
#include "game/scenes/GameSetup.h"

namespace brawler {
namespace {

// FNV-1a over 64-bit words.
class Digest {
public:
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            // Bytes are taken by shifting, lowest first, so the machine's own byte order does not
            // matter.
            value_ ^= (word >> (8 * i)) & 0xffu;
            value_ *= 0x100000001b3ull;
        }
    }
    void Add(float f) { Add(std::uint64_t(engine::BitsOf<std::uint32_t>(f))); }
    void Add(double d) { Add(engine::BitsOf<std::uint64_t>(d)); }
    void Add(engine::Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

} // namespace

std::uint64_t FightFingerprint::Now() {
    Digest digest;
    // A copy of the generator draws the next value without moving the real one.
    std::mt19937_64 next = engine::Random::Generator();
    digest.Add(std::uint64_t(next()));
    digest.Add(engine::Time::Now());
    digest.Add(std::uint64_t(GameSetup::Kills()));
    for (const char c : GameSetup::Result()) digest.Add(std::uint64_t(c));
    if (const Player* player = Player::Instance.Get()) digest.Add(player->transform().position());
    if (const EnemyManager* enemies = EnemyManager::Instance.Get()) {
        for (const auto* side : {&enemies->leftEnemies, &enemies->rightEnemies}) {
            // The size marks where one side's enemies end and the next begin. It also counts empty
            // entries, which add no position below, so a list with an empty slot differs from one
            // without it.
            digest.Add(std::uint64_t(side->size()));
            for (const auto& enemy : *side)
                if (enemy) digest.Add(enemy->transform().position());
        }
    }
    return digest.Value();
}

} // namespace brawler
