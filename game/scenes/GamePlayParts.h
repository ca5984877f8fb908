#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brawler {

class Player;
class PlayerAnimation;
class GameManager;
class EnemyManager;
class CameraFollow;
class GameplayUI;
class TopUIDrop;
class BossSceneController;
class BossController;
class BossPlayer;
class WaveUI;

// What the pieces of the "GamePlay" scene hand each other while it is put together.
// Each builder fills in what it creates and reads what earlier builders made; the
// scene function wires the cross references the level flow needs at the end.
struct GamePlayParts {
    // Set by the scene before building: whether the level flow (GameManager) runs the
    // fight, and how many hearts the duel fighter has on show.
    bool levelFlow = true;
    int duelHearts = 3;
    // Made first by the scene: the interface root (1280x720 canvas) and the world root.
    engine::Ref<engine::GameObject> canvas;
    // Combat builder.
    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> fighter;     // carries Player, PlayerAnimation, BossPlayer, SkeletonAnimation
    engine::Ref<engine::GameObject> fighterShadow;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gameManager;
    engine::Ref<EnemyManager> enemyManager;
    engine::Ref<CameraFollow> cameraFollow;
    // Interface builder.
    engine::Ref<GameplayUI> gameplayUI;
    engine::Ref<engine::GameObject> readyBanner;  // carries the frozen SkeletonGraphic
    engine::Ref<TopUIDrop> topBar;
    engine::Ref<engine::GameObject> hudRoot;      // parent for duel widgets (under the canvas, below dialogs)
    // Boss builder.
    engine::Ref<BossSceneController> bossSceneController;
    engine::Ref<BossPlayer> bossPlayer;
    engine::Ref<WaveUI> waveUI;
    engine::Ref<engine::GameObject> bossUI;
    std::vector<engine::Ref<BossController>> bosses;
};

} // namespace brawler
