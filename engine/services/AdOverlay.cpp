/*
 * Puts a full-screen advertisement over the game and reports at most once how it ended. Open
 * builds the canvas, card, timer and close button, then Update advances the unscaled clock and
 * redraws the labels from it. Update, by the outcome switch, or Close, from the button, leads to
 * Finish, which destroys the overlay and calls the callback; CloseAll ends it without that call.
 * closed_ lets only the first ending count, and pausing_ pairs the world's pause with its resume.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/AdCreative.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpritePalette.h"

namespace engine {
namespace {

using P = SpritePalette;

int g_shown = 0; // the made-up games take turns

Image& Plain(World& world, GameObject& parent, const std::string& name, Vec2 size, Vec2 anchor, Vec2 offset,
             Color colour, float radius) {
    GameObject& o = world.Create(name, &parent);
    auto& image = o.Add<Image>();
    image.size = size;
    image.color = colour;
    image.cornerRadius = radius;
    image.raycastTarget = false;
    Anchor(o, anchor, offset);
    return image;
}

Text& Label(World& world, GameObject& parent, const std::string& name, float size, Color colour, Vec2 box) {
    GameObject& o = world.Create(name, &parent);
    auto& text = o.Add<Text>("", size, colour);
    text.size = box;
    text.style.outline = Color(0, 0, 0, 0.5f);
    text.style.outlineWidth = 2.0f;
    return text;
}

} // namespace

AdOverlay& AdOverlay::Open(Kind kind, AdsOutcome outcome, Closed onClosed) {
    World& world = World::Current();
    GameObject& root = world.Create(kind == Kind::Rewarded ? "RewardedAd" : "InterstitialAd");
    root.SetPersistent(true);
    root.SetRunsWhilePaused(true);
    root.Add<Canvas>().sortOrder = kSortOrder;
    Image& dim = Plain(world, root, "adDim", Canvas::kSize, {0.5f, 0.5f}, {}, Color(0.02f, 0.02f, 0.06f, 0.9f), 0.0f);
    dim.raycastTarget = true; // the game behind gets no taps while the advertisement is up
    // The index is kept because g_shown has already moved on when the accent is picked below; card
    // and progress bar must show the same game.
    const int creative = g_shown++;
    GameObject& card = AdCreative::BuildCard(world, root, creative);
    auto& overlay = root.Add<AdOverlay>();
    overlay.kind_ = kind;
    overlay.outcome_ = outcome;
    overlay.onClosed_ = std::move(onClosed);
    overlay.BuildChrome(root);
    Image& track = Plain(world, card, "adProgressTrack", {880.0f, 12.0f}, {0.5f, 1.0f}, {0.0f, -18.0f},
                         Color(1, 1, 1, 0.18f), 6.0f);
    Image& fill = Plain(world, track.gameObject(), "adProgress", {880.0f, 12.0f}, {0.5f, 0.5f}, {},
                        AdCreative::Pick(creative).accent, 6.0f);
    fill.fillAmount = 0.0f;
    overlay.progress_ = fill;
    // Needed before the first Update, so that an interstitial does not open with its close button
    // showing.
    overlay.RefreshLabels();
    return overlay;
}

void AdOverlay::BuildChrome(GameObject& root) {
    World& world = root.world();
    Image& badge = Plain(world, root, "adBadge", {64.0f, 36.0f}, {0.0f, 0.0f}, {64.0f, 42.0f}, P::kYellow, 8.0f);
    Text& ad = Label(world, badge.gameObject(), "adBadgeLabel", 24.0f, P::kInk, {64.0f, 36.0f});
    ad.text = "AD";
    ad.style.outline = Color::Clear();

    // The timer: a pill with the seconds left (and, for a reward, what they are for).
    const bool rewarded = kind_ == Kind::Rewarded;
    const Vec2 pillSize = rewarded ? Vec2{280.0f, 60.0f} : Vec2{84.0f, 84.0f};
    // An interstitial's timer has the close button's size and corner spot, because RefreshLabels
    // shows one or the other; a rewarded one sits further left, as its close button is there
    // throughout.
    Image& pill = Plain(world, root, "adTimer", pillSize, {1.0f, 0.0f}, {rewarded ? -260.0f : -62.0f, 62.0f},
                        Color(0, 0, 0, 0.55f), pillSize.y * 0.5f);
    timerBadge_ = pill.gameObject();
    Text& countdown = Label(world, pill.gameObject(), "adCountdown", rewarded ? 28.0f : 36.0f, Color::White(), pillSize);
    countdown_ = countdown;

    GameObject& close = world.Create(kCloseButtonName, &root);
    auto& face = close.Add<Image>("circle_grey");
    face.size = {84.0f, 84.0f};
    Anchor(close, {1.0f, 0.0f}, {-62.0f, 62.0f});
    auto& icon = world.Create("adCloseIcon", &close).Add<Image>("close");
    icon.size = {44.0f, 44.0f};
    icon.raycastTarget = false;
    icon.gameObject().transform().localPosition = {0.0f, -3.0f};
    auto& button = close.Add<Button>();
    button.onClick.Add(this, &AdOverlay::Close);
    closeButton_ = close;
}

void AdOverlay::OnEnable() {
    // The flag keeps a repeated enable from pausing the world twice, since OnDisable resumes it
    // just once.
    if (!pausing_) gameObject().world().Pause();
    pausing_ = true;
}

void AdOverlay::OnDisable() {
    if (pausing_) gameObject().world().Resume();
    pausing_ = false;
}

void AdOverlay::CloseAll() {
    if (!World::HasCurrent()) return;
    for (AdOverlay* overlay : World::Current().FindObjectsOfType<AdOverlay>(true)) {
        // Marked closed and stripped of its callback first, so a later Update or Close on this
        // overlay returns at once and reports nothing.
        overlay->closed_ = true;
        overlay->onClosed_ = nullptr;
        World::Current().Destroy(overlay->gameObject());
    }
}

void AdOverlay::CarryOn(float elapsed) {
    elapsed_ = elapsed;
    RefreshLabels();
}

void AdOverlay::Update() {
    if (closed_) return;
    elapsed_ += Time::UnscaledDeltaTime();
    RefreshLabels();
    // Skip ends at 0.8 seconds, before either countdown; the other branch takes Finish and also
    // Fail, while Interactive matches neither and waits for Close.
    if (outcome_ == AdsOutcome::Skip && elapsed_ >= kSkipSeconds) {
        Finish(ShowResult::Skipped);
    } else if (outcome_ != AdsOutcome::Interactive && outcome_ != AdsOutcome::Skip && CountdownDone()) {
        Finish(ShowResult::Finished);
    }
}

void AdOverlay::RefreshLabels() {
    const float left = Duration() - elapsed_;
    // Rounding up keeps a part of a second visible: a rewarded one at 1.2 of 3 seconds has 1.8
    // left, shows 2 and fills 0.4 of the bar.
    const int seconds = int(std::ceil(left > 0.0f ? left : 0.0f));
    if (progress_) progress_->fillAmount = elapsed_ >= Duration() ? 1.0f : elapsed_ / Duration();
    if (countdown_) {
        if (kind_ == Kind::Rewarded)
            countdown_->text = seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned!";
        else
            countdown_->text = std::to_string(seconds);
        countdown_->style.color = seconds > 0 ? Color::White() : P::kGreen;
    }
    // An interstitial can be closed only once its time is up; a reward video at any
    // time, at the price of the reward.
    const bool closable = kind_ == Kind::Rewarded || CountdownDone();
    if (closeButton_) closeButton_->SetActive(closable);
    if (timerBadge_ && kind_ == Kind::Interstitial) timerBadge_->SetActive(!closable);
}

void AdOverlay::Close() {
    if (closed_) return;
    // A rewarded one closed at 1.5 of 3 seconds is Skipped; an interstitial reports Finished
    // whatever the clock says.
    const bool early = kind_ == Kind::Rewarded && !CountdownDone();
    Finish(early ? ShowResult::Skipped : ShowResult::Finished);
}

void AdOverlay::Finish(ShowResult result) {
    closed_ = true;
    gameObject().world().Destroy(gameObject());
    // The callback moves to a local and runs last, so it does not depend on the overlay's member;
    // nothing here touches the overlay after it.
    const Closed done = std::move(onClosed_);
    onClosed_ = nullptr;
    if (done) done(result);
}

} // namespace engine
