#pragma once

namespace brawler {

class AdsController;

// Finds the advertisement front of the loaded scene for the interface. A scene
// without one (a test bench, a screen still being put together) simply shows no
// advertisement: every request below does nothing then.
class AdsFront {
public:
    // The scene's AdsController, or null.
    static AdsController* Find();
    static void ShowInterstitial();
    static void ShowRewarded();
    static void ShowBanner();
    static void DestroyBanner();
};

} // namespace brawler
