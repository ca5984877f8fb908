#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/PendingPayout.h"

namespace brawler {

// The reward pop-up: the gift box shakes and bursts, the number counts up, the coins
// are paid, then congratulations and a sunburst, and it closes itself. While a reward
// plays it neither restarts nor closes. A reward is owed from the moment it is given
// to the pop-up and paid when the count ends; if the pop-up goes first (a scene
// change, the game closing) it is paid then, and a crash leaves it owed for the
// next start. A reward already paid elsewhere (a video's coins) is only shown. The
// coin labels count along with the number, neither jumping ahead of it nor lagging
// behind.
class RewardUIController : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Event<> RewardUIOpened;
        engine::Event<> RewardUIClosed;
    };

public:
    static constexpr float SHAKE_SECONDS = 2.0f;
    static constexpr float SHAKE_STEP = 0.07f;
    static constexpr float BURST_SECONDS = 0.15f;

    static constexpr engine::PerProcess<&State::RewardUIOpened> RewardUIOpened{};
    static constexpr engine::PerProcess<&State::RewardUIClosed> RewardUIClosed{};

    engine::Ref<engine::GameObject> animatedGiftBox;
    engine::Ref<engine::GameObject> congratsText;
    engine::Ref<engine::GameObject> sunburst;
    engine::Ref<engine::GameObject> reward;
    engine::Ref<engine::GameObject> coinIcon;
    engine::Ref<engine::Text> rewardText;
    bool animateReward = true;
    engine::Ref<engine::GameObject> rewardUIBG;
    bool isRewarding = false;

    // Plays and pays rewardValue coins. decide runs in the debt's transaction: it
    // checks there that the reward is still due (a claim against its stored record)
    // and writes what records it. False, and nothing done, while a reward plays or
    // when decide refuses.
    bool Reward(int rewardValue, const std::function<bool()>& decide = {});
    // Plays a reward whose coins are already in the balance.
    bool ShowPaid(int rewardValue);
    void Close();
    bool IsRewarding() const { return isRewarding; }

    void OnDisable() override;

private:
    bool Begin(int rewardValue, bool paid);
    engine::Routine Play(int rewardValue);

    PendingPayout payout_;
    bool paid_ = false;
};

} // namespace brawler
