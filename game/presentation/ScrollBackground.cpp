/*
 * Slides the strip by a share of the camera's movement each frame, then checks both ends and moves
 * at most one tile across per check. The order of layers stays as Start filled it; leftIndex and
 * rightIndex mark the ends of a ring over it, so a move sets one tile's position and steps both
 * indexes. Until Start has found a camera and at least one tile, Update does nothing.
 */
#include "game/presentation/ScrollBackground.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace brawler {
namespace {

constexpr engine::Vec2 kScreen{1280.0f, 720.0f};

std::string Vector3Text(engine::Vec2 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", double(p.x), double(p.y), 0.0);
    return text;
}

} // namespace

void ScrollBackground::Start() {
    if (engine::Camera* camera = engine::Camera::Main()) camTransfrom = camera->gameObject();
    layers.clear();
    for (engine::GameObject* tile : gameObject().Children()) layers.emplace_back(tile);
    leftIndex = 0;
    // With no children this is -1, which is never used as an index: Ready and the scroll methods
    // stop on empty layers.
    rightIndex = int(layers.size()) - 1;
    // Starting from the camera's own x keeps the first Update from taking its whole distance from
    // 0 as movement.
    if (camTransfrom) lastCamX = camTransfrom->transform().position().x;
}

bool ScrollBackground::Ready() const { return camTransfrom && !layers.empty(); }

void ScrollBackground::Update() {
    if (!Ready()) return;
    const float camX = camTransfrom->transform().position().x;
    const float dx = camX - lastCamX;
    engine::Transform& strip = transform();
    strip.MoveBy({dx * paralaxSpeed, 0.0f});
    lastCamX = camX;
    // Moving a tile leaves the strip where it is: its matrix serves both ends.
    const engine::Affine stripWorld = strip.WorldMatrix();
    if (camX < TileX(leftIndex, stripWorld) + viewZone) ScrollLeft();
    if (camX > TileX(rightIndex, stripWorld) - viewZone) ScrollRight();
}

void ScrollBackground::ScrollLeft() {
    if (layers.empty()) return;
    PlaceTile(rightIndex, TileX(leftIndex) - backgroundSize);
    // The old right tile is now the left end and its ring neighbour the right: with three tiles,
    // ends 0 and 2 become 2 and 1.
    leftIndex = rightIndex;
    --rightIndex;
    if (rightIndex < 0) rightIndex = int(layers.size()) - 1;
}

void ScrollBackground::ScrollRight() {
    if (layers.empty()) return;
    PlaceTile(leftIndex, TileX(rightIndex) + backgroundSize);
    rightIndex = leftIndex;
    ++leftIndex;
    if (leftIndex == int(layers.size())) leftIndex = 0;
}

float ScrollBackground::TileX(int index) const {
    const engine::Ref<engine::GameObject>& tile = layers[std::size_t(index)];
    return tile ? tile->transform().position().x : 0.0f;
}

float ScrollBackground::TileX(int index, const engine::Affine& stripWorld) const {
    const engine::Ref<engine::GameObject>& tile = layers[std::size_t(index)];
    if (!tile) return 0.0f;
    // What position() works out for a tile under this strip.
    const engine::Transform& t = tile->transform();
    // The strip's matrix only fits its direct children; a tile under another parent works out its
    // own world position.
    return t.Parent() == &transform() ? stripWorld.Apply(t.localPosition).x : t.position().x;
}

// Tiles are authored at y = 0, so a moved tile lands back on that line.
void ScrollBackground::PlaceTile(int index, float x) {
    if (const engine::Ref<engine::GameObject>& tile = layers[std::size_t(index)]) tile->transform().SetPosition({x, 0.0f});
}

void ScrollBackground::GetScreenSize() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Log::Info("X1: " + Vector3Text(camera->CanvasToWorld({0.0f, kScreen.y})));
    engine::Log::Info("X2: " + Vector3Text(camera->CanvasToWorld({kScreen.x, 0.0f})));
}

} // namespace brawler
