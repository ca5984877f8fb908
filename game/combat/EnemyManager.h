#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "game/combat/WaveConfig.h"

namespace brawler {

class EnemyBase;

// The crowd of a combat scene. It sizes each wave from the level's WaveConfig (or
// from the endless wave number), spawns the wave far out on both sides of the
// fighter, keeps the live enemies of each side in the order they joined it, names
// the front enemy of a side, and settles what happens when an enemy reaches the
// fighter. In level mode it counts the kills of the wave and spawns the next wave,
// or wins the level after the last one. Every random draw comes from engine::Random
// in a fixed order, so a seeded game spawns the same waves.
class EnemyManager : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<EnemyManager> Instance;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};
    static constexpr float CreatRange = 50.0f;
    // Spacing of a wave's enemies in spawn order, beyond CreatRange.
    static constexpr float SpawnSpacing = 12.0f;
    // Where a reflected Enemy03 re-appears, from the fighter on its new side.
    static constexpr float ReflectDistance = 3.0f;
    // Templates of the three kinds (engine::Templates paths).
    std::string Enemy01 = "Enemies/Enemy01";
    std::string Enemy02 = "Enemies/Enemy02";
    std::string Enemy03 = "Enemies/Enemy03";
    std::vector<engine::Ref<EnemyBase>> leftEnemies;
    std::vector<engine::Ref<EnemyBase>> rightEnemies;
    std::optional<WaveConfig> waveConfig;
    int waveIndex = 0;
    int enemyInWaveNumber = 0;
    std::vector<char> enemyChars;
    int EnemyNumber = 0;

    // Loads "Waves/Wave<nn>". A missing or malformed asset is logged with its path
    // and sends the player back to the level map; false then.
    bool LoadWave(int level);
    void CreateWave();
    void CreatEndlessWave(int Wave);
    EnemyBase* CreateEnemy(char Type, int side, float startDistance);
    EnemyBase* GetFrontEnemy(int side) const;
    // The same, measured from the fighter's hip at x (there must be a fighter).
    EnemyBase* GetFrontEnemy(int side, float fighterX) const;
    static EnemyBase* GetNearestEnemy(const std::vector<engine::Ref<EnemyBase>>& list);
    // Horizontal distance from the enemy to the fighter's "body" bone; infinite
    // without a fighter.
    static float DistanceToPlayer(const EnemyBase& enemy);
    // The same, with the fighter's hip at x.
    static float DistanceToPlayer(const EnemyBase& enemy, float fighterX);
    void RemoveEnemy(const EnemyBase& enemy);
    bool IsEnemyCleared() const;
    void EnemyAttack(EnemyBase& enemy);
    void Enemy03Attack2(EnemyBase& enemy);
    void ReflectEnemy(EnemyBase& enemy);
    void StopAllEnemies();
    void ResumeAllEnemies();
    void OnEnemyDead(engine::Object* obj);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The nearest of the list to a fighter's hip at x; without a fighter the first.
    static EnemyBase* Nearest(const std::vector<engine::Ref<EnemyBase>>& list, std::optional<float> fighterX);
    // Loads the skeletons of the three kinds while the scene is built.
    void PreloadSkeletons() const;
    void FillBag(int count01, int count02, int count03);
    void SpawnBag(float speed);
    // Every live enemy but striker freezes, every one loses its mark, the fighter dies.
    void SettleStrike(EnemyBase& striker, bool strikerAttacks);
    void SetAllTimeScales(float scale);
    void BackToLevelMap();
};

} // namespace brawler
