/*
 * Loads a level's wave settings, spawns waves on both sides of the fighter and keeps one list of
 * enemies per side for picking, removing and swapping them. A wave passes through three steps:
 * CreateWave or CreatEndlessWave draws the counts, FillBag turns them into kind letters in
 * enemyChars, and SpawnBag empties that bag at random through CreateEnemy. CreateWave needs the
 * waveConfig that LoadWave fills. In level mode the EnemyDead event drives the rest:
 * enemyInWaveNumber counts down, and at zero the next wave or the win follows.
 */
#include "game/combat/EnemyManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/anim/SkeletonData.h"
#include "engine/core/AssetError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/combat/EnemyBase.h"
#include "game/combat/GameManager.h"
#include "game/combat/Player.h"
#include "game/core/Dispatcher.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/Logic.h"
#include "game/core/SceneNames.h"

namespace brawler {

void EnemyManager::Awake() {
    Instance = this;
    PreloadSkeletons();
}

void EnemyManager::PreloadSkeletons() const {
    // The first enemy of a kind would otherwise read its skeleton file mid-fight.
    // Each template draws the skeleton named after it ("Enemies/Enemy02" draws
    // "Skeletons/Enemy02"); a broken one is reported when an enemy of it is made.
    for (const std::string* path : {&Enemy01, &Enemy02, &Enemy03}) {
        // For "Enemies/Enemy02" the slash is at 7, so the name is taken from 8 on, "Enemy02"; a
        // path without a slash is used whole.
        const auto slash = path->rfind('/');
        try {
            engine::SkeletonData::Load("Skeletons/" + path->substr(slash == std::string::npos ? 0 : slash + 1));
        } catch (const engine::AssetError&) {
        }
    }
}

void EnemyManager::OnEnable() {
    Dispatcher::RegisterListener(EventID::EnemyDead, HubListener::Of(this, &EnemyManager::OnEnemyDead));
}

void EnemyManager::OnDisable() {
    Dispatcher::RemoveListener(EventID::EnemyDead, HubListener::Of(this, &EnemyManager::OnEnemyDead));
}

bool EnemyManager::LoadWave(int level) {
    const std::string path = WaveConfig::PathOf(level);
    try {
        waveConfig = WaveConfig::Load(path);
        return true;
    } catch (const engine::AssetError& e) {
        // Drops settings left from an earlier load, so a CreateWave that follows the failure logs
        // "Wave Null" and spawns nothing instead of running another level's waves.
        waveConfig.reset();
        engine::Log::Error("Wave asset " + path + " of level " + std::to_string(level) +
                           " cannot be used: " + e.what());
    }
    BackToLevelMap();
    return false;
}

void EnemyManager::BackToLevelMap() {
    // The level cannot start without its waves; the player picks again on the map.
    GameInfo::IsNew().Value(true);
    // IsNew has to be set before the scene loads, because GameManager::Start reads it to choose
    // between the map and a direct start.
    engine::SceneManager::LoadScene(SceneNames::kGamePlay);
}

// Appends one letter per enemy, so counts of 2, 1 and 1 give "0012"; the caller clears the bag
// first. Counts must not be negative: the cast to size_t would make them huge.
void EnemyManager::FillBag(int count01, int count02, int count03) {
    enemyChars.insert(enemyChars.end(), std::size_t(count01), '0');
    enemyChars.insert(enemyChars.end(), std::size_t(count02), '1');
    enemyChars.insert(enemyChars.end(), std::size_t(count03), '2');
}

// Expects enemyInWaveNumber to equal the size of the bag; each pass takes one letter out, so the
// bag is empty at the end.
void EnemyManager::SpawnBag(float speed) {
    for (int i = 0; i < enemyInWaveNumber; ++i) {
        // The draw is used directly as an index, so the upper bound, the current bag size, must
        // not be drawn itself.
        const int index = engine::Random::Range(0, int(enemyChars.size()));
        const char kind = enemyChars[std::size_t(index)];
        enemyChars.erase(enemyChars.begin() + index);
        const int side = engine::Random::Value() > 0.5f ? -1 : 1;
        // The distance grows with the spawn number whatever the side: the first enemy starts 50
        // units out, the second 62, the third 74. This keeps two enemies of a wave from starting
        // at the same distance.
        if (EnemyBase* enemy = CreateEnemy(kind, side, CreatRange + SpawnSpacing * float(i)))
            enemy->Setup(Player::Instance.Get(), this, speed);
    }
}

void EnemyManager::CreateWave() {
    if (!waveConfig) {
        engine::Log::Error("Wave Null");
        return;
    }
    const WaveConfig& config = *waveConfig;
    engine::Log::Info("Wave Config : " + config.name);
    const int level = LevelManager::ChoiceLevel();
    // Taken before waveIndex is raised, so the first wave of a level counts as 0 in the speed
    // below.
    const int wave = waveIndex;
    const int a = engine::Random::Range(-2, 2);
    enemyChars.clear();
    // The three draws go into locals because C++ leaves the evaluation order of function arguments
    // open; drawn inside the FillBag call, they could come in a different order and change a
    // seeded game.
    const int count01 = engine::Random::Range(config.enemy01Min, config.enemy01Max);
    const int count02 = engine::Random::Range(config.enemy02Min, config.enemy02Max);
    const int count03 = engine::Random::Range(config.enemy03Min, config.enemy03Max);
    enemyInWaveNumber = count01 + count02 + count03;
    FillBag(count01, count02, count03);
    waveIndex += 1;
    // At level 4, on the third wave (wave 2) with a at -1, the speed is -1 + 0.6 + 16 + 1 = 16.6.
    const float speed = float(a) + (float(level) * 0.15f + 16.0f + float(wave) * 0.5f);
    SpawnBag(speed);
}

// Needs no waveConfig and leaves waveIndex alone; the caller names the wave. For Wave 25, t is 2
// and e is 3 (3.125 cut down), so draws of c 5, x 1 and y 0 give 8, 3 and 2 enemies, 13 in all, at
// speed 16.75 plus a.
void EnemyManager::CreatEndlessWave(int Wave) {
    const int a = engine::Random::Range(0, 2);
    enemyChars.clear();
    const int x = engine::Random::Range(0, 2);
    const int t = Wave / 10;
    const int y = engine::Random::Range(0, 2);
    const int c = engine::Random::Range(4, 7);
    const int e = int(float(Wave) * 0.125f);
    const int count01 = c + e;
    const int count02 = x + t;
    const int count03 = y + t;
    enemyInWaveNumber = count01 + count02 + count03;
    FillBag(count01, count02, count03);
    const float speed = float(Wave) * 0.07f + 15.0f + float(a);
    SpawnBag(speed);
}

// Letters other than '1' and '2' give the first kind. The enemy is already in its side's list when
// it is returned, but it still needs Setup from the caller. Null means that nothing was added to a
// list.
EnemyBase* EnemyManager::CreateEnemy(char Type, int side, float startDistance) {
    const std::string& path = Type == '1' ? Enemy02 : Type == '2' ? Enemy03 : Enemy01;
    const Player* fighter = Player::Instance.Get();
    const engine::Vec2 origin = fighter ? fighter->transform().position() : engine::Vec2{};
    engine::GameObject* object =
        engine::Templates::Instantiate(path, {origin.x + float(side) * startDistance, origin.y});
    if (!object) return nullptr;
    EnemyBase* enemy = object->Get<EnemyBase>();
    if (!enemy) {
        engine::Log::Error("Enemy template " + path + " has no EnemyBase");
        // The object was already made in the scene, so it has to be destroyed here; otherwise a
        // figure that is in neither list would stay behind.
        object->world().Destroy(*object);
        return nullptr;
    }
    enemy->Side(side);
    (side == -1 ? leftEnemies : rightEnemies).push_back(enemy);
    return enemy;
}

EnemyBase* EnemyManager::GetFrontEnemy(int side) const {
    return GetNearestEnemy(side == 1 ? rightEnemies : leftEnemies);
}

EnemyBase* EnemyManager::GetFrontEnemy(int side, float fighterX) const {
    return Nearest(side == 1 ? rightEnemies : leftEnemies, fighterX);
}

EnemyBase* EnemyManager::GetNearestEnemy(const std::vector<engine::Ref<EnemyBase>>& list) {
    // The fighter's hip is worked out once, not once per enemy.
    const Player* fighter = Player::Instance.Get();
    return Nearest(list, fighter ? std::optional<float>(fighter->Position().x) : std::nullopt);
}

EnemyBase* EnemyManager::Nearest(const std::vector<engine::Ref<EnemyBase>>& list, std::optional<float> fighterX) {
    EnemyBase* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : list) {
        EnemyBase* enemy = ref.Get();
        // An entry whose enemy is gone is skipped, so a list that is not empty can still yield
        // null.
        if (!enemy) continue;
        // Without a fighter the distances are all infinite, and since infinity is not less than
        // infinity, the first live enemy is kept.
        const float distance = fighterX ? DistanceToPlayer(*enemy, *fighterX) : std::numeric_limits<float>::infinity();
        // Strictly nearer only: of equally distant enemies the earlier one stays in front.
        if (!nearest || distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    return nearest;
}

float EnemyManager::DistanceToPlayer(const EnemyBase& enemy) {
    const Player* fighter = Player::Instance.Get();
    if (!fighter) return std::numeric_limits<float>::infinity();
    return DistanceToPlayer(enemy, fighter->Position().x);
}

float EnemyManager::DistanceToPlayer(const EnemyBase& enemy, float fighterX) {
    return std::fabs(enemy.transform().position().x - fighterX);
}

// Searches just the list that matches the enemy's current side, so it must run before Side is
// changed. An enemy that is not in that list is ignored, and the others keep their order.
void EnemyManager::RemoveEnemy(const EnemyBase& enemy) {
    auto& list = enemy.Side() == 1 ? rightEnemies : leftEnemies;
    const auto it = std::find_if(list.begin(), list.end(), [&enemy](const auto& ref) { return ref.Get() == &enemy; });
    if (it != list.end()) list.erase(it);
}

bool EnemyManager::IsEnemyCleared() const { return leftEnemies.empty() && rightEnemies.empty(); }

// The order matters: first the others freeze and the striker, if asked, attacks; then the marks
// go, the striker's included; the fighter dies last and is told from which side the blow came.
// With strikerAttacks false the striker is left in whatever state it is in.
void EnemyManager::SettleStrike(EnemyBase& striker, bool strikerAttacks) {
    // Copies: the calls below must not see the lists change under them.
    std::vector<engine::Ref<EnemyBase>> everyone = leftEnemies;
    everyone.insert(everyone.end(), rightEnemies.begin(), rightEnemies.end());
    for (const auto& ref : everyone) {
        // Looked up again on each use, because an enemy can go away while the copied list still
        // holds its reference.
        EnemyBase* enemy = ref.Get();
        if (!enemy) continue;
        if (enemy != &striker) enemy->DoWhenPlayerDead();
        else if (strikerAttacks) enemy->Attack();
    }
    for (const auto& ref : everyone)
        if (EnemyBase* enemy = ref.Get()) enemy->UnMark();
    if (Player* fighter = Player::Instance.Get()) fighter->Dead(striker.Side());
    else engine::Log::Error("Player Null");
}

void EnemyManager::EnemyAttack(EnemyBase& enemy) { SettleStrike(enemy, true); }

void EnemyManager::Enemy03Attack2(EnemyBase& enemy) { SettleStrike(enemy, false); }

void EnemyManager::ReflectEnemy(EnemyBase& enemy) {
    const int s = enemy.Side();
    // Has to come before Side is flipped, or the enemy would be searched for in the wrong list and
    // end up in both.
    RemoveEnemy(enemy);
    (s == 1 ? leftEnemies : rightEnemies).push_back(&enemy);
    enemy.Side(-s);
    const Player* fighter = Player::Instance.Get();
    const engine::Vec2 origin = fighter ? fighter->transform().position() : engine::Vec2{};
    // Side already holds the new value: an enemy from the right (1) now has -1 and lands 3 units
    // left of the fighter, at the fighter's height.
    enemy.transform().SetPosition(origin + engine::Vec2{float(enemy.Side()) * ReflectDistance, 0.0f});
}

// Changes the animation speed alone; the enemies' state and run speed stay as they are.
void EnemyManager::SetAllTimeScales(float scale) {
    for (const auto* list : {&leftEnemies, &rightEnemies})
        for (const auto& ref : *list)
            if (EnemyBase* enemy = ref.Get())
                if (engine::AnimationState* ani = enemy->aniState()) ani->timeScale = scale;
}

void EnemyManager::StopAllEnemies() { SetAllTimeScales(0.0f); }

void EnemyManager::ResumeAllEnemies() { SetAllTimeScales(1.0f); }

void EnemyManager::OnEnemyDead(engine::Object*) {
    // Endless kills do not count down here, so the spawning of endless waves is left to whoever
    // calls CreatEndlessWave.
    if (Logic::IsEndLess) return;
    enemyInWaveNumber -= 1;
    if (enemyInWaveNumber > 0) return;
    if (!waveConfig) {
        engine::Log::Error("Wave Null");
        return;
    }
    // waveIndex is the number of waves already spawned. With Max 3, clearing waves one and two
    // finds 1 and 2 and spawns another; clearing the third finds 3 and wins.
    if (waveIndex < waveConfig->Max) {
        CreateWave();
        return;
    }
    if (GameManager* game = GameManager::Instance.Get()) game->Win();
}

} // namespace brawler
