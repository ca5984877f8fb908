/*
 * Loads an interstitial and a rewarded video ahead of need, shows them and the banner on request,
 * and passes the outcome of a rewarded video to RewardedClaims. Awake fetches the clients and
 * starts the first loads, at once if a client is initialised and otherwise from its successful
 * answer. Requests made before Awake do nothing, since the client pointers are still null.
 * Callbacks hold a Ref to the controller and test it before use.
 */
#include "game/services/AdsController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/AdsService.h"
#include "game/core/RewardedClaims.h"
#include "game/services/NoAdsPass.h"

namespace brawler {

void AdsController::Awake() {
    const engine::Ref<AdsController> self(this);
    m_adsClientBanner = engine::AdsService::GetClient(engine::AdNetwork::MobileAds);
    // Nothing waits for this answer: the banner is loaded when it is asked for, not in advance.
    if (!m_adsClientBanner->IsInitialized()) m_adsClientBanner->Initialize([](const engine::AdsResult&) {});

    m_adsClientInsterstitial = engine::AdsService::GetClient(engine::AdNetwork::MobileAds);
    if (m_adsClientInsterstitial->IsInitialized()) {
        RequestInsterstital();
    } else {
        // The callback captures self instead of this because the shared client can outlive the
        // scene and answer after this object is destroyed.
        m_adsClientInsterstitial->Initialize([self](const engine::AdsResult& result) {
            if (self && result.IsSuccess()) self->RequestInsterstital();
        });
    }

    m_adsClientRewardAds = engine::AdsService::GetClient(engine::AdNetwork::MobileAds);
    if (m_adsClientRewardAds->IsInitialized()) {
        RequestRewardedAds();
    } else {
        m_adsClientRewardAds->Initialize([self](const engine::AdsResult& result) {
            if (self && result.IsSuccess()) self->RequestRewardedAds();
        });
    }
}

bool AdsController::RewardedReady() const { return m_adsClientRewardAds && m_adsClientRewardAds->Rewarded().IsReady(); }

void AdsController::Update() {
    const bool ready = RewardedReady();
    // Set again on each update, because readiness changes as videos load and are shown; either
    // button may be absent.
    if (m_RewardedAds) m_RewardedAds->SetInteractable(ready);
    if (m_RewardedAds1) m_RewardedAds1->SetInteractable(ready);
}

// The clients are shared with the next scene's front; only the answers are ours.
void AdsController::OnDestroy() {}

void AdsController::ShowBanner() {
    if (!m_adsClientBanner || NoAdsPass::Active()) return;
    const engine::Ref<AdsController> self(this);
    // The banner is shown from the load's answer, so a failed load shows nothing and RequestBanner
    // is not needed first.
    m_adsClientBanner->Banner().Load([self](const engine::AdsResult& result) {
        if (!self || !result.IsSuccess()) return;
        engine::Log::Info("Banner ad loaded");
        self->m_adsClientBanner->Banner().Show([self] {
            if (self) engine::Log::Info("Banner Appeared");
        });
    });
}

void AdsController::RequestBanner() {
    if (!m_adsClientBanner) return;
    const engine::Ref<AdsController> self(this);
    m_adsClientBanner->Banner().Load([self](const engine::AdsResult& result) {
        if (self && result.IsSuccess()) engine::Log::Info("Banner ad loaded");
    });
}

void AdsController::DestroyBanner() {
    if (m_adsClientBanner) m_adsClientBanner->Banner().Destroy();
}

void AdsController::RequestInsterstital() {
    if (!m_adsClientInsterstitial) return;
    const engine::Ref<AdsController> self(this);
    m_adsClientInsterstitial->Interstitial().Load([self](const engine::AdsResult& result) {
        if (!self) return;
        if (result.IsSuccess())
            engine::Log::Info("Insterstital loaded");
        else
            engine::Log::Warning("Failed to load Insterstital: " + result.message);
    });
}

void AdsController::ShowInsterstital() {
    if (!m_adsClientInsterstitial) return;
    if (NoAdsPass::Active()) {
        engine::Log::Info("Insterstital skipped: no-advertisements prize running");
        return;
    }
    const engine::Ref<AdsController> self(this);
    m_adsClientInsterstitial->Interstitial().Show([self] {
        if (!self) return;
        engine::Log::Info("Insterstital Appeared");
        // Showing uses up the loaded advertisement, so the next one is requested as soon as this
        // one appears.
        self->RequestInsterstital();
    });
}

void AdsController::RequestRewardedAds() {
    if (!m_adsClientRewardAds) return;
    const engine::Ref<AdsController> self(this);
    m_adsClientRewardAds->Rewarded().Load([self](const engine::AdsResult& result) {
        if (!self) return;
        if (result.IsSuccess())
            engine::Log::Info("RewardedAds loaded");
        else
            engine::Log::Warning("Failed to load RewardedAds: " + result.message);
    });
}

// The no-advertisements pass is not consulted here, unlike in ShowBanner and ShowInsterstital: a
// rewarded video is watched for its reward.
void AdsController::ShowRewardedAds() {
    if (!m_adsClientRewardAds) return;
    const engine::Ref<AdsController> self(this);
    m_adsClientRewardAds->Rewarded().Show([self](engine::ShowResult result) {
        if (self) self->OnRewardedAdsResult(result);
    });
}

// Only who asked (its flag is 1) is paid, and only for a video watched to the end; a
// video that ends otherwise lowers every flag, so no later video pays for it.
void AdsController::OnRewardedAdsResult(engine::ShowResult result) {
    if (result == engine::ShowResult::Finished) {
        // Finished settles the claims first; the next video is requested here when its answer has
        // freeVideo set.
        if (RewardedClaims::Finished(gameObject().world()).freeVideo) RequestRewardedAds();
    } else {
        RewardedClaims::Unfinished();
    }
    engine::Log::Info(std::string("Ads finished with result: ") + engine::ShowResultName(result));
}

} // namespace brawler
