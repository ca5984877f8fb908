#pragma once
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brawler {

// A parallax strip of backdrop tiles. It follows the camera by a fraction of the
// camera's movement and moves its outermost tile across to the other end when the
// camera comes near an end, so the strip never runs out and no tile is ever created
// or destroyed. Its children are the tiles, laid out left to right backgroundSize
// apart at y = 0.
class ScrollBackground : public engine::Component {
public:
    float backgroundSize = 36.0f;
    // 1 keeps the strip fixed to the camera, 0 fixed in the world.
    float paralaxSpeed = 1.0f;
    engine::Ref<engine::GameObject> camTransfrom;
    std::vector<engine::Ref<engine::GameObject>> layers;
    float viewZone = 36.12f;
    int leftIndex = 0;
    int rightIndex = 0;
    float lastCamX = 0.0f;

    void Start() override;
    void Update() override;

    void ScrollLeft();
    void ScrollRight();
    // Diagnostic: logs the world corners of the screen.
    void GetScreenSize() const;

private:
    float TileX(int index) const;
    // The same, through the strip's world matrix as it stands.
    float TileX(int index, const engine::Affine& stripWorld) const;
    void PlaceTile(int index, float x);
    bool Ready() const;
};

} // namespace brawler
