/*
 * Plays a reward as one routine. Reward and ShowPaid both go through Begin into Play, and differ
 * in whether a debt is recorded first and in how the coin labels are offset. payout_ carries the
 * debt until Play hands it to the wallet, or until OnDisable settles it when the routine is cut
 * short. isRewarding turns away a second reward and Close until Play clears it.
 */
#include "game/menu/RewardUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/core/World.h"
#include "game/menu/RewardBurstAnimation.h"
#include "game/ui/CoinText.h"

namespace brawler {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

bool RewardUIController::Reward(int rewardValue, const std::function<bool()>& decide) {
    if (isRewarding) return false;
    // The debt is recorded before anything is shown, so a refusal leaves the pop-up as it was.
    if (!decide) payout_.Decide(rewardValue);
    else if (!payout_.DecideIf(rewardValue, decide)) return false;
    return Begin(rewardValue, false);
}

bool RewardUIController::ShowPaid(int rewardValue) {
    if (isRewarding) return false;
    return Begin(rewardValue, true);
}

bool RewardUIController::Begin(int rewardValue, bool paid) {
    gameObject().SetActive(true);
    isRewarding = true;
    paid_ = paid;
    // These coins are in the balance already, so the labels start lower by the whole reward and
    // catch up during the count.
    if (paid_) CoinText::CountAlong(-rewardValue);
    StartRoutine(Play(rewardValue));
    return true;
}

engine::Routine RewardUIController::Play(int rewardValue) {
    RewardUIOpened.Invoke();
    Show(congratsText, false);
    Show(reward, false);
    Show(sunburst, false);
    Show(animatedGiftBox, true);
    engine::GameObject* box = animatedGiftBox.Get();

    const double start = engine::Time::Now();
    while (engine::Time::Now() - start < SHAKE_SECONDS) {
        if (box) {
            box->transform().localRotation = engine::Random::Range(-10.0f, 10.0f);
            // The third factor has no axis on a flat screen; drawn to keep the shake's rhythm.
            const float sx = engine::Random::Range(0.9f, 1.3f);
            const float sy = engine::Random::Range(0.9f, 1.3f);
            engine::Random::Range(0.9f, 1.3f);
            box->transform().localScale = {sx, sy};
        }
        co_await engine::WaitSeconds{SHAKE_STEP};
    }

    const double burstStart = engine::Time::Now();
    const engine::Vec2 from = box ? box->transform().localScale : engine::Vec2{1.0f, 1.0f};
    while (engine::Time::Now() - burstStart < BURST_SECONDS) {
        // The divisor is longer than BURST_SECONDS, so t stays below 0.75: a box at scale 1 swells
        // to about 15, not 20, before it is hidden.
        const float t = float(engine::Time::Now() - burstStart) / 0.2f;
        if (box) box->transform().localScale = from + (engine::Vec2{20.0f, 20.0f} - from) * t;
        co_await engine::NextFrame{};
    }

    Show(animatedGiftBox, false);
    Show(reward, true);
    Show(coinIcon, true);
    // One coin per frame, so 50 coins take 50 frames.
    for (int i = 1; i <= rewardValue; ++i) {
        if (rewardText) rewardText->SetText(std::to_string(i));
        // For 50 coins the offset runs from -49 to 0 when already paid, and from 1 to 50 when
        // still owed.
        CoinText::CountAlong(paid_ ? i - rewardValue : i);
        co_await engine::NextFrame{};
    }

    // The offset is dropped and the debt paid with no wait in between, so no frame counts the
    // coins twice.
    CoinText::CountAlong(0);
    Wallet::PayOwed(payout_.HandOver());
    co_await engine::WaitSeconds{0.2f};

    Show(congratsText, true);
    Show(sunburst, true);
    if (auto* burst = gameObject().world().FindObjectOfType<RewardBurstAnimation>()) burst->ShowStartAnimation();
    if (animateReward && reward)
        if (auto* animator = reward->Get<engine::Animator>()) animator->SetTrigger("Reward");
    co_await engine::WaitSeconds{1.0f};

    // From here Close is accepted, so the pop-up can be dismissed during the last second before it
    // closes itself.
    isRewarding = false;
    co_await engine::WaitSeconds{1.0f};
    if (gameObject().activeInHierarchy()) Close();
}

void RewardUIController::Close() {
    if (isRewarding) return;
    gameObject().SetActive(false);
    RewardUIClosed.Invoke();
    Show(rewardUIBG, false);
}

// Switched off or going in the middle of a reward: its routine ends here, so the
// coins are paid now rather than never.
void RewardUIController::OnDisable() {
    CoinText::CountAlong(0);
    payout_.Settle();
    isRewarding = false;
}

} // namespace brawler
