#include "game/endless/EndlessDialog.h"

#include <atomic>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/EndlessRun.h"
#include "game/core/GameInfo.h"
#include "game/core/Logic.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/core/Wallet.h"
#include "game/services/AdsFront.h"
#include "game/services/RunResults.h"
#include "game/ui/StackAddGoldController.h"

namespace brawler {
namespace {

// Names one decided payout for good, so its doubling is credited once even if the
// advertisement's answer comes twice.
std::string NewDoubleKey() {
    static std::atomic<unsigned> serial{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return "EndlessX2/" + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + "-" +
           std::to_string(++serial);
}

} // namespace

void EndlessDialog::Awake() {
    // A fresh dialog owes no doubling asked for in an earlier scene.
    isX2Coins = 0;
    Bind(true);
}

void EndlessDialog::OnDestroy() {
    Bind(false);
    payout_.Settle();
    if (Shown == this) Shown.Reset();
}

void EndlessDialog::Bind(bool on) {
    if (on == bound_) return;
    bound_ = on;
    const std::pair<engine::Ref<engine::Button>*, void (EndlessDialog::*)()> actions[] = {
        {&homeButton, &EndlessDialog::OnHomeButtonClicked},
        {&x2Button, &EndlessDialog::OnX2ButtonClicked},
        {&replayButton, &EndlessDialog::OnReplayButtonClicked},
        {&shopButton, &EndlessDialog::OnShopButtonClicked},
    };
    for (const auto& [button, action] : actions) {
        if (!*button) continue;
        if (on) (*button)->onClick.Add(this, action);
        else (*button)->onClick.Remove(this, action);
    }
}

void EndlessDialog::DecidePayout() {
    if (decided_) return;
    decided_ = true;
    Coin = EndlessRun::Wave() * COIN_PER_WAVE;
    doubleKey_ = NewDoubleKey();
    payout_.Decide(Coin, [this] { RunResults::EndlessDecided(EndlessRun::Wave(), Coin); });
}

void EndlessDialog::Show() {
    DecidePayout();
    if (shown_) return;
    shown_ = true;
    Shown = this;
    gameObject().SetActive(true);
    engine::Time::SetTimeScale(1.0f);
    if (coinText) coinText->SetText(std::to_string(Coin));
    if (waveText) waveText->SetText("WAVE " + std::to_string(EndlessRun::Wave()));
    if (StackAddGoldController* counter = StackAddGoldController::Instance.Get())
        counter->AddCoin(int(payout_.HandOver()));
    else payout_.Settle();
}

void EndlessDialog::X2CoinsCallBack() {
    isX2Coins = 0;
    if (!shown_ || doubled_) return;
    doubled_ = true;
    Wallet::Credit(Coin, doubleKey_);
    if (coinText) coinText->SetText(std::to_string(2 * Coin));
    // Doubled once: the offer is gone.
    if (x2Button) x2Button->gameObject().SetActive(false);
}

void EndlessDialog::OnX2ButtonClicked() {
    if (doubled_) return;
    engine::Time::SetTimeScale(1.0f);
    isX2Coins = 1;
    AdsFront::ShowRewarded();
}

void EndlessDialog::OnHomeButtonClicked() {
    engine::Time::SetTimeScale(1.0f);
    SceneGate::Load(SceneNames::kMainMenu);
    AdsFront::ShowInterstitial();
}

void EndlessDialog::OnReplayButtonClicked() {
    engine::Time::SetTimeScale(1.0f);
    EndlessRun::Wave(0);
    SceneGate::Load(SceneNames::kEndless);
    Logic::IsEndLess = true;
    AdsFront::ShowInterstitial();
}

void EndlessDialog::OnShopButtonClicked() {
    // Looked up at the click: until the shop scene exists this logs what is missing.
    if (SceneGate::Load(SceneNames::kShop)) engine::Time::SetTimeScale(1.0f);
}

} // namespace brawler
