#pragma once
#include "engine/core/Component.h"

namespace brawler {

// Lays the active children of its object out in one horizontal row, centred on the
// object, spacing canvas pixels from centre to centre: the arrow row of the duel bar,
// whatever number of arrows it holds. Children keep their own y.
class ArrowRowLayout : public engine::Component {
public:
    float spacing = 110.0f;

    void LateUpdate() override;
    void Arrange() const;
};

} // namespace brawler
