#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace brawler {

// One page of the level map: sets up its ten level buttons from the page number and
// rings the level to be played next in yellow.
class SelectMapItem : public engine::Component {
public:
    static constexpr engine::Vec2 CURRENT_OUTLINE_DISTANCE{3.0f, 3.0f};

    engine::Ref<engine::GameObject> levelGrid;
    int StartLevel = 0;
    engine::Ref<engine::GameObject> growGo;

    void Awake() override;
};

} // namespace brawler
