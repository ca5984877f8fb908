#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brawler {

// A label that shows how many enemies the running level has seen killed.
class SoulText : public engine::Component {
public:
    engine::Ref<engine::Text> soulText;

    void Awake() override;
    void Update() override;
};

} // namespace brawler
