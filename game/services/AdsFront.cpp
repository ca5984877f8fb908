/*
 * Forwards each request to the AdsController of the current world, searching for it anew on every
 * call and keeping no pointer, so a scene change cannot leave a stale one behind.
 */
#include "game/services/AdsFront.h"

#include "engine/core/World.h"
#include "game/services/AdsController.h"

namespace brawler {

AdsController* AdsFront::Find() {
    if (!engine::World::HasCurrent()) return nullptr;
    return engine::World::Current().FindObjectOfType<AdsController>();
}

void AdsFront::ShowInterstitial() {
    if (AdsController* ads = Find()) ads->ShowInsterstital();
}

void AdsFront::ShowRewarded() {
    if (AdsController* ads = Find()) ads->ShowRewardedAds();
}

void AdsFront::ShowBanner() {
    if (AdsController* ads = Find()) ads->ShowBanner();
}

void AdsFront::DestroyBanner() {
    if (AdsController* ads = Find()) ads->DestroyBanner();
}

} // namespace brawler
