#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brawler {

// A label that always shows the coin balance, on any screen that shows it, marked
// "pending" while some of it waits for a busy save. While a reward pop-up counts
// its coins up, the label runs with that count (see CountAlong).
class CoinText : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        std::int64_t countAlong{};
        engine::Event<> CountAlongChanged;
    };

public:
    engine::Ref<engine::Text> coinValueText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void COIN_OnChanged(std::int64_t value);

    // The coins a reward's count on screen has still to reach: negative for a reward
    // already in the balance (-(still to count)), positive for one owed until its
    // count ends (+(counted so far)); 0 when no count runs.
    static void CountAlong(std::int64_t offset);

private:
    void Refresh();

    static constexpr engine::PerProcess<&State::countAlong> countAlong{};
    static constexpr engine::PerProcess<&State::CountAlongChanged> CountAlongChanged{};
};

} // namespace brawler
