#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/AdsOutcome.h"
#include "engine/services/ShowResult.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// A full-screen advertisement: a top-most canvas that dims the game, shows a made-up
// advertisement with a countdown on unscaled time and a close button named
// "adCloseButton", and reports how it ended when it closes. It is persistent, so the
// scene load that follows an interstitial does not take it down.
//
// The outcome switch decides who closes it: Finish closes it when the countdown ends
// (Finished), Skip closes it early (Skipped), Interactive leaves it to the player. A
// rewarded one closed by the player is Finished once its countdown has ended and
// Skipped before; an interstitial's close button appears only when its countdown ends.
// While it is up the world is paused: the game under it stands still and hears nothing,
// and goes on where it was once the advertisement is gone.
class AdOverlay : public Component {
public:
    enum class Kind { Interstitial, Rewarded };
    using Closed = std::function<void(ShowResult)>;

    static constexpr float kInterstitialSeconds = 2.0f;
    static constexpr float kRewardedSeconds = 3.0f;
    // When a Skip outcome closes an advertisement of its own accord.
    static constexpr float kSkipSeconds = 0.8f;
    static constexpr int kSortOrder = 30000;
    static constexpr const char* kCloseButtonName = "adCloseButton";

    // Builds and opens an overlay in the current world.
    static AdOverlay& Open(Kind kind, AdsOutcome outcome, Closed onClosed);
    // Takes every open overlay down without reporting (the kit was reset).
    static void CloseAll();

    Kind GetKind() const { return kind_; }
    bool IsOpen() const { return !closed_; }
    float Duration() const { return kind_ == Kind::Rewarded ? kRewardedSeconds : kInterstitialSeconds; }
    float Elapsed() const { return elapsed_; }
    bool CountdownDone() const { return elapsed_ >= Duration(); }
    // The close button's action.
    void Close();
    // Goes on from where an advertisement shown earlier stood (a replay played back).
    void CarryOn(float elapsed);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Finish(ShowResult result);
    void RefreshLabels();
    void BuildChrome(GameObject& root);

    Kind kind_ = Kind::Interstitial;
    AdsOutcome outcome_ = AdsOutcome::Finish;
    Closed onClosed_;
    float elapsed_ = 0.0f;
    bool closed_ = false;
    bool pausing_ = false;
    Ref<Text> countdown_;
    Ref<Image> progress_;
    Ref<GameObject> closeButton_;
    Ref<GameObject> timerBadge_;
};

} // namespace engine
