/*
 * Builds the crowd's three enemy kinds as object trees and registers a builder for them under
 * template names. A shared function template creates the object, adds the skeleton and the kind's
 * behaviour, then hangs a shadow, a reach mark and two blood bursts under it and hands references
 * to them to the behaviour. The small builders choose name and health, and two of them add further
 * animation names. Registration creates no objects; that happens when a builder is called with a
 * world and a parent.
 */
#include "game/scenes/EnemyTemplates.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "game/combat/Enemy01.h"
#include "game/combat/Enemy02.h"
#include "game/combat/Enemy03.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/GroundEllipse.h"

namespace brawler {
namespace {

// The figures stand on their object's origin (the feet); the blood bursts from the
// chest, about this high.
constexpr float kChestHeight = 2.6f;

// The skeleton must exist before this runs, because the ellipse refers to it to fade along with
// the figure. No position is set, so the shadow lies at the enemy's origin, under the feet.
engine::GameObject& MakeShadow(engine::World& world, engine::GameObject& enemy, engine::SkeletonAnimation& figure) {
    engine::GameObject& shadow = world.Create("Shadow", &enemy);
    auto& ellipse = shadow.Add<GroundEllipse>();
    ellipse.radii = {1.15f, 0.3f};
    ellipse.color = engine::Color(0.02f, 0.02f, 0.06f, 0.45f);
    ellipse.fadeWith = figure;
    ellipse.sortingLayer = CombatLayers::Shadow;
    ellipse.orderInLayer = 0;
    return shadow;
}

GroundEllipse& MakeReachMark(engine::World& world, engine::GameObject& enemy) {
    engine::GameObject& mark = world.Create("ReachMark", &enemy);
    mark.transform().localPosition = {0.0f, -0.05f};
    auto& ellipse = mark.Add<GroundEllipse>();
    // Wide enough to read at a glance beside the feet; in reach it turns white and glows.
    ellipse.radii = {0.8f, 0.22f};
    // The same black that BuildEnemy stores as unmarkColor, so a new enemy starts out looking
    // unmarked.
    ellipse.color = engine::Color::Black();
    ellipse.rim = engine::Color(0.05f, 0.05f, 0.08f, 0.9f);
    ellipse.rimWidth = 0.07f;
    ellipse.halo = 0.35f;
    ellipse.sortingLayer = CombatLayers::Shadow;
    ellipse.orderInLayer = 1;
    return ellipse;
}

engine::GameObject& MakeBlood(engine::World& world, engine::GameObject& enemy, const char* name, float direction) {
    engine::GameObject& blood = world.Create(name, &enemy);
    blood.transform().localPosition = {0.0f, kChestHeight};
    auto& burst = blood.Add<engine::ParticleSystem>();
    burst.settings = engine::ParticleSettings::BloodSplash();
    burst.settings.direction = direction;
    burst.playOnEnable = true;
    burst.sortingLayer = CombatLayers::Effect;
    // The burst plays on enable, so it is kept inactive here and switching the object on is what
    // sets it off.
    blood.SetActive(false);
    return blood;
}

// What the three templates share; the kind's own fields are set by the caller.
template <class Kind>
Kind& BuildEnemy(engine::World& world, engine::GameObject* parent, const std::string& name, int health) {
    // The name is also the end of the skeleton path: "Enemy01" loads "Skeletons/Enemy01", so
    // renaming the object changes which art is loaded.
    engine::GameObject& enemy = world.Create(name, parent);
    auto& figure = enemy.Add<engine::SkeletonAnimation>("Skeletons/" + name);
    figure.sortingLayer = CombatLayers::Figure;
    figure.orderInLayer = CombatLayers::EnemyOrder;
    auto& kind = enemy.Add<Kind>();
    kind.skeAni = figure;
    // The art faces left unmirrored: a left-side enemy is mirrored to face the fighter.
    kind.reversDirection = 1;
    kind.RunName01 = "run_slow";
    kind.RunName02 = "run_fast";
    kind.AttackNames = {"attack_1", "attack_2"};
    kind.DeadNames = {"dead_1", "dead_2"};
    kind.hipBone = "body";
    kind.Health = health;
    kind.shadowGo = MakeShadow(world, enemy, figure);
    kind.markSprite = MakeReachMark(world, enemy);
    kind.markColor = engine::Color::White();
    kind.unmarkColor = engine::Color::Black();
    // Blown away from the fighter: a left-side enemy bleeds to the left.
    kind.bloodHitParticleLeft = MakeBlood(world, enemy, "BloodLeft", 145.0f);
    // 35 is 145 mirrored about the vertical (180 - 145), which gives both sides the same slope.
    kind.bloodHitParticleRight = MakeBlood(world, enemy, "BloodRight", 35.0f);
    return kind;
}

engine::GameObject& BuildEnemy01(engine::World& world, engine::GameObject* parent) {
    return BuildEnemy<Enemy01>(world, parent, "Enemy01", 1).gameObject();
}

// Has 2 health where Enemy01 has 1, and names a "behit" animation that Enemy01 is not given.
engine::GameObject& BuildEnemy02(engine::World& world, engine::GameObject* parent) {
    auto& enemy = BuildEnemy<Enemy02>(world, parent, "Enemy02", 2);
    enemy.BeHitName = "behit";
    return enemy.gameObject();
}

engine::GameObject& BuildEnemy03(engine::World& world, engine::GameObject* parent) {
    auto& enemy = BuildEnemy<Enemy03>(world, parent, "Enemy03", 2);
    enemy.BeHitName = "behit";
    enemy.AppearName = "appear";
    enemy.AttackPlayerEvent = "strike";
    return enemy.gameObject();
}

} // namespace

void RegisterEnemyTemplates() {
    engine::Templates::Register("Enemies/Enemy01", &BuildEnemy01);
    engine::Templates::Register("Enemies/Enemy02", &BuildEnemy02);
    engine::Templates::Register("Enemies/Enemy03", &BuildEnemy03);
}

} // namespace brawler
