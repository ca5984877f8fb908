/*
 * Sets the stage in two steps: Build makes the camera and backdrop, and StandFighter adds a shadow
 * and a figure at the same spot and returns pointers to both for the caller to work with.
 */
#include "game/scenes/StreetStage.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/combat/GroundEllipse.h"
#include "game/scenes/Backdrop.h"

namespace brawler {

void StreetStage::Build(engine::World& world) {
    engine::GameObject& camera = world.Create("Main Camera");
    auto& view = camera.Add<engine::Camera>();
    view.halfHeight = 10.0f;
    view.background = engine::Color::Rgb8(34, 26, 74);
    BuildBackdrop(world, &world.Create("Street"));
}

StreetStage::Fighter StreetStage::StandFighter(engine::World& world, const std::string& shadowName,
                                               const std::string& name, float x, float scale, float shadowRadius) {
    engine::GameObject& shadow = world.Create(shadowName);
    shadow.transform().localPosition = {x, kStreetY};
    auto& ellipse = shadow.Add<GroundEllipse>();
    ellipse.radii = {shadowRadius, 0.42f};
    ellipse.color = engine::Color(0.02f, 0.02f, 0.06f, 0.55f);
    // The negative layer keeps the shadow behind the figure.
    ellipse.sortingLayer = -1;

    engine::GameObject& fighter = world.Create(name);
    fighter.transform().localPosition = {x, kStreetY};
    fighter.transform().localScale = {scale, scale};
    auto& figure = fighter.Add<engine::SkeletonAnimation>("Skeletons/Fighter");
    // The shadow is made first, so this link has to wait for the figure. They are separate
    // objects: scale does not stretch the shadow, and shadowRadius has to be chosen to suit it.
    ellipse.fadeWith = figure;
    return {&shadow, &figure};
}

} // namespace brawler
