/*
 * Takes the free video from offer to payment. Opening the offer draws an amount and stores it;
 * FreeCoinWatchAds() then uses up one video, numbers the showing and asks for the advertisement;
 * FreeAdsCallBack(), registered with RewardedClaims, credits the stored amount under that number.
 * The offer therefore has to be opened before the video is asked for. Meanwhile Update() keeps the
 * label, the count and the animation in line with DataManager and the button.
 */
#include "game/menu/DailyEvent.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/core/RewardedClaims.h"
#include "game/core/Wallet.h"
#include "game/menu/RewardUIController.h"
#include "game/menu/adscriptload.h"
#include "game/services/AdsController.h"
#include "game/services/AdsFront.h"
#include "game/services/DataManager.h"

namespace brawler {
namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

int FreeAds() { return DataManager::Instance ? DataManager::Instance->FreeAdNumber() : 0; }

} // namespace

void DailyEvent::Awake() {
    RewardedClaims::Add(
        RewardedClaimant::FreeVideo, []() -> int& { return isFreeAd.Value(); }, *this,
        [self = engine::Ref<DailyEvent>(this)] {
            if (self) self->FreeAdsCallBack();
        });
    if (VideoAds) VideoAds->onClick.Add(this, &DailyEvent::FreeCoinWatchAdsBefore);
}

void DailyEvent::Start() {
    if (CoinsText) CoinsText->SetText("");
    // The flag belongs to the process and outlives the scene, so one left set by an earlier visit
    // is cleared here.
    isFreeAd = 0;
    if (dailyRewardBtn) dailyRewardAnimator = dailyRewardBtn->Get<engine::Animator>();
    if (timeLabel) timeLabel->SetText("---");
}

void DailyEvent::OnDestroy() {
    RewardedClaims::Remove(*this);
    if (VideoAds) VideoAds->onClick.Remove(this, &DailyEvent::FreeCoinWatchAdsBefore);
    if (subscribed_) RewardUIController::RewardUIClosed.Remove(this, &DailyEvent::OnRewardUIClosed);
}

void DailyEvent::SetAnimator(bool active) {
    if (!dailyRewardAnimator) return;
    dailyRewardAnimator->SetBool("activate", active);
    dailyRewardAnimator->SetBool("deactivate", !active);
}

void DailyEvent::Update() {
    if (!DataManager::Instance) return;
    const int n = FreeAds();
    if (CountNumAds) CountNumAds->SetText(std::to_string(n));
    const bool ready = VideoAds && VideoAds->interactable;
    // Within the range the button's interactable state alone picks the label. A count above
    // MAX_FREE_ADS matches neither branch and leaves label and animation as they were.
    if (n >= 1 && n <= DataManager::MAX_FREE_ADS) {
        SetAnimator(ready);
        if (ready) enableButton("ACTIVE");
        else disableButton("WAIT");
    } else if (n <= 0 && ready) {
        SetAnimator(true);
        enableButton("ACTIVE");
        // The count is refilled only once the button is interactable, so at 0 with a locked button
        // it stays at 0.
        DataManager::Instance->AddFreeAdNumber(DataManager::MAX_FREE_ADS);
    }
}

void DailyEvent::FreeCoinWatchAdsBefore() {
    if (panel) panel->ShowAnimation();
    // Each opening draws again and overwrites the last amount. The text is read back from the
    // store, the same place FreeAdsCallBack() reads, so the figure shown is the one paid.
    Store().SetInt(RANDOM_COINS_KEY, GetRandomCoinNow());
    if (CoinsText) CoinsText->SetText(std::to_string(Store().GetInt(RANDOM_COINS_KEY, 0)));
}

int DailyEvent::GetRandomCoinNow() { return engine::Random::Range(minRewardCoinValue, maxRewardCoinValue + 1); }

void DailyEvent::FreeCoinWatchAds() {
    DataManager* counter = DataManager::Instance.Get();
    if (!counter) return;
    const int n = counter->FreeAdNumber();
    if (n >= 1 && n <= DataManager::MAX_FREE_ADS) {
        AdsController* front = AdsFront::Find();
        // Nothing to show: the video is not counted down for an advertisement that
        // cannot appear.
        if (!front || !front->IsRewardedReady()) {
            engine::Log::Warning("No rewarded advertisement is loaded; the free video is kept");
            return;
        }
        counter->RemoveFreeAdNumber(1);
        // The count names each video's once-only payment: it stops at the top of its
        // type (where a hand-edited save may put it) rather than wrapping to a name
        // already paid.
        const int shown = std::clamp(Store().GetInt(SHOWING_KEY, 0), 0, std::numeric_limits<int>::max());
        // A stored 7 makes this showing 8, paid under "FreeVideo/8". The number is stored before
        // the advertisement starts, so a later showing does not take it again.
        showing_ = shown < std::numeric_limits<int>::max() ? shown + 1 : shown;
        Store().SetInt(SHOWING_KEY, showing_);
        // Both the flag and showing_ are set before the call, so they are ready however soon the
        // report comes.
        isFreeAd = 1;
        front->ShowRewardedAds();
    }
    if (counter->FreeAdNumber() <= 0) SetAnimator(false);
}

void DailyEvent::FreeAdsCallBack() {
    isFreeAd = 0;
    // Taking the number and leaving 0 makes a second report for the same showing return at the
    // next line.
    const int showing = std::exchange(showing_, 0);
    if (showing == 0) return;
    const int coins = Store().GetInt(RANDOM_COINS_KEY, 0);
    // When the wallet refuses the credit, no pop-up announces coins that were not added.
    if (!Wallet::Credit(coins, "FreeVideo/" + std::to_string(showing))) return;
    ShowRewardUI(coins);
}

void DailyEvent::ShowRewardUI(int reward) {
    if (rewardUI) rewardUI->SetActive(true);
    if (rewardUIBG) rewardUIBG->SetActive(true);
    RewardUIController* popup = rewardUI ? rewardUI->Get<RewardUIController>() : nullptr;
    // The coins are already credited by now, so a missing pop-up costs only the display.
    if (!popup) return;
    popup->ShowPaid(reward);
    // The flag keeps several payments in a row from adding the handler more than once;
    // OnRewardUIClosed() clears it again.
    if (!subscribed_) {
        RewardUIController::RewardUIClosed.Add(this, &DailyEvent::OnRewardUIClosed);
        subscribed_ = true;
    }
}

void DailyEvent::OnRewardUIClosed() {
    RewardUIController::RewardUIClosed.Remove(this, &DailyEvent::OnRewardUIClosed);
    subscribed_ = false;
}

void DailyEvent::HideRewardUI() {
    if (rewardUIBG) rewardUIBG->SetActive(false);
    if (auto* popup = rewardUI ? rewardUI->Get<RewardUIController>() : nullptr) popup->Close();
}

void DailyEvent::enableButton(const std::string& x) {
    // Only the label changes here; interactable, which Update() reads, is left alone.
    if (timeLabel) timeLabel->SetText(x);
}

void DailyEvent::disableButton(const std::string& x) {
    if (timeLabel) timeLabel->SetText(x);
}

} // namespace brawler
