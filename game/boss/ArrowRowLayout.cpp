/*
 * Spaces the active children evenly on each LateUpdate, so hidden arrows leave no gap.
 */
#include "game/boss/ArrowRowLayout.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace brawler {

void ArrowRowLayout::LateUpdate() { Arrange(); }

void ArrowRowLayout::Arrange() const {
    std::vector<engine::GameObject*> row;
    for (engine::GameObject* child : gameObject().Children())
        if (child->activeSelf()) row.push_back(child);
    // Three children at spacing 110 land on -110, 0 and 110. The check keeps the unsigned size
    // from wrapping when the row is empty.
    const float first = -0.5f * spacing * float(row.size() > 0 ? row.size() - 1 : 0);
    for (std::size_t i = 0; i < row.size(); ++i) row[i]->transform().localPosition.x = first + spacing * float(i);
}

} // namespace brawler
