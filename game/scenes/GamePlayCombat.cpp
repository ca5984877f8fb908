#include "game/scenes/GamePlayCombat.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/camera/CameraController.h"
#include "engine/camera/ShakePreset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/TrailRibbon.h"
#include "engine/render/Camera.h"
#include "game/combat/CameraFollow.h"
#include "game/combat/CameraTargetManager.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/GameManager.h"
#include "game/combat/GroundEllipse.h"
#include "game/combat/InputManager.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerAnimation.h"
#include "game/combat/PlayerWeaponTrail.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/GamePlayParts.h"
#include "game/shop/PlayerSkin.h"

namespace brawler {
namespace {

constexpr float kStreetY = GameManager::DROP_Y;
// The fighter waits above the top edge of the screen until it drops in.
constexpr float kFighterStartY = 12.0f;
// The fighter's bare reach. It must beat the 4-unit knock-back of an Enemy02 hit
// at the longest blow (2.6 with bare fists), or that enemy could never be hit twice.
constexpr float kFighterReach = 7.0f;

engine::ShakePreset& AddShake(engine::GameObject& rig, float strength, float duration, float vibrato) {
    auto& shake = rig.Add<engine::ShakePreset>();
    shake.strength = strength;
    shake.duration = duration;
    shake.vibrato = vibrato;
    shake.randomness = 90.0f;
    shake.smoothFalloff = true;
    return shake;
}

// The rig follows the fighter's feet; the camera itself sits above it on a child,
// so that the street lies in the lower quarter of the view.
engine::GameObject& BuildCamera(engine::World& world, GamePlayParts& parts) {
    engine::GameObject& rig = world.Create("CameraRig");
    rig.transform().localPosition = {0.0f, kStreetY};
    auto& controller = rig.Add<engine::CameraController>();
    controller.smoothness = 0.15f;
    auto& recovery = AddShake(rig, 0.12f, 0.2f, 18.0f);
    auto& dead = AddShake(rig, 0.35f, 0.3f, 22.0f);
    auto& follow = rig.Add<CameraFollow>();
    follow.recoveryShakeCam = recovery;
    follow.deadShakeCam = dead;
    rig.Add<CameraTargetManager>();

    engine::GameObject& view = world.Create("Main Camera", &rig);
    view.transform().localPosition = {0.0f, -kStreetY};
    view.Add<engine::Camera>().halfHeight = 10.0f;

    parts.camera = view;
    parts.cameraFollow = follow;
    return rig;
}

engine::GameObject& BuildShadow(engine::World& world) {
    engine::GameObject& shadow = world.Create("FighterShadow");
    shadow.transform().localPosition = {0.0f, kStreetY};
    auto& ellipse = shadow.Add<GroundEllipse>();
    ellipse.radii = {1.2f, 0.32f};
    ellipse.color = engine::Color(0.02f, 0.02f, 0.06f, 0.5f);
    ellipse.sortingLayer = CombatLayers::Shadow;
    return shadow;
}

void BuildTrail(engine::World& world, engine::GameObject& fighter, engine::SkeletonAnimation& figure) {
    // Named "Trail": the fighter's death switches this object off for good.
    engine::GameObject& trail = world.Create("Trail", &fighter);
    engine::GameObject& base = world.Create("TrailBase", &trail);
    engine::GameObject& tip = world.Create("TrailTip", &trail);
    // Added before the ribbon, so the ends have moved when the ribbon records them.
    auto& weaponTrail = trail.Add<PlayerWeaponTrail>();
    weaponTrail.baseTransfrom = base;
    weaponTrail.tipTransfrom = tip;
    weaponTrail.skeAni = figure;
    weaponTrail.Use = true;
    auto& ribbon = trail.Add<engine::TrailRibbon>();
    ribbon.base = base;
    ribbon.tip = tip;
    ribbon.lifetime = 0.16f;
    ribbon.color = engine::Color(1.0f, 0.93f, 0.7f, 0.8f);
    ribbon.sortingLayer = CombatLayers::Effect;
}

Player& BuildFighter(engine::World& world, GamePlayParts& parts, engine::GameObject& shadow) {
    engine::GameObject& fighter = world.Create("Fighter");
    fighter.transform().localPosition = {0.0f, kFighterStartY};
    auto& figure = fighter.Add<engine::SkeletonAnimation>("Skeletons/Fighter");
    figure.sortingLayer = CombatLayers::Figure;
    figure.orderInLayer = CombatLayers::FighterOrder;
    // Before the Player, so that the fighter finds its skin when it wakes.
    fighter.Add<PlayerSkin>();
    auto& player = fighter.Add<Player>();
    player.DefaultAttackRange = kFighterReach;
    auto& animation = fighter.Add<PlayerAnimation>();
    animation.AttackEventName = "hit";
    BuildTrail(world, fighter, figure);

    engine::GameObject& attackTarget = world.Create("AttackTarget");
    engine::GameObject& hip = world.Create("HipTmp");
    player.attackTarget = attackTarget;
    player.shadowGo = shadow;
    player.shadowFollowBone = "body";
    player.hipTmp = hip;

    parts.fighter = fighter;
    parts.player = player;
    return player;
}

} // namespace

void BuildCombat(engine::World& world, GamePlayParts& parts) {
    RegisterEnemyTemplates();
    BuildCamera(world, parts);
    engine::GameObject& shadow = BuildShadow(world);
    parts.fighterShadow = shadow;
    Player& player = BuildFighter(world, parts, shadow);

    world.Create("InputManager").Add<InputManager>();

    // Made before the roster, so that it hears every EnemyDead first: the last kill of
    // a level is counted before the roster declares the level won, and is paid.
    if (parts.levelFlow) {
        auto& game = world.Create("GameManager").Add<GameManager>();
        game.player = player;
        game.ShadowObj = shadow;
        parts.gameManager = game;
    }

    auto& enemies = world.Create("EnemyManager").Add<EnemyManager>();
    enemies.Enemy01 = "Enemies/Enemy01";
    enemies.Enemy02 = "Enemies/Enemy02";
    enemies.Enemy03 = "Enemies/Enemy03";
    parts.enemyManager = enemies;
}

} // namespace brawler
