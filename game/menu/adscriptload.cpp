/*
 * Each method here ends by setting a trigger on Ads, or does nothing to it when unset; watching
 * first looks for a DailyEvent and slides out even without one.
 */
#include "game/menu/adscriptload.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/menu/DailyEvent.h"

namespace brawler {

void adscriptload::ShowAnimation() {
    if (Ads) Ads->SetTrigger("adon");
}

void adscriptload::OffAnimation() {
    if (Ads) Ads->SetTrigger("adoff");
}

void adscriptload::ShowAds() {
    if (auto* offer = gameObject().world().FindObjectOfType<DailyEvent>()) offer->FreeCoinWatchAds();
    OffAnimation();
}

void adscriptload::CloseAdsPanel() { OffAnimation(); }

} // namespace brawler
