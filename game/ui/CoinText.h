#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brawler {

// A label that always shows the coin balance, on any screen that shows it, marked
// "pending" while some of it waits for a busy save.
class CoinText : public engine::Component {
public:
    engine::Ref<engine::Text> coinValueText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void COIN_OnChanged(std::int64_t value);
};

} // namespace brawler
