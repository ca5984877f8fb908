/*
 * Builds the reward and settings side of the main menu by creating objects, hanging scripts on
 * them and filling in the scripts' references. One reward pop-up with its backdrop is made first
 * and handed to both the daily gift and the free-video offer, so the two share it. Looks and
 * motion are held in animators whose states start tweens, while the scripts only need to set
 * parameters. The ads front is joined in a separate last call, which looks up the finished offer
 * in the world. The menu, the pop-up and the quit question are layered by canvas sort order: 10
 * for the pop-up and 20 for the question.
 */
#include "game/scenes/MainMenuRewards.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "game/menu/DailyEvent.h"
#include "game/menu/DailyReward.h"
#include "game/menu/QuitDialog.h"
#include "game/menu/RewardBurstAnimation.h"
#include "game/menu/RewardUIController.h"
#include "game/menu/SettingPanel.h"
#include "game/menu/adscriptload.h"
#include "game/services/AdsController.h"
#include "game/services/RemoteProtecting.h"
#include "game/scenes/HudPieces.h"
#include "game/ui/LightSpin.h"
#include "game/ui/ProgressRing.h"
#include "game/widgets/HudKit.h"

namespace brawler {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

constexpr Vec2 kGiftAt{100.0f, 226.0f};
constexpr Vec2 kVideoAt{100.0f, 410.0f};
constexpr float kRoundSize = 108.0f;
// The ad panel is 400 wide, so its left edge rests at x = 200 when shown, clear of the video
// button, whose face ends at 100 + 54 = 154.
constexpr Vec2 kAdPanelShown{400.0f, 410.0f};
// Hidden means moved out past the left edge, not switched off. The panel's right edge is then at
// -260 + 200 = -60, and its overhanging close button ends at -260 + 186 + 36 = -38, so nothing
// peeks in. A wider panel or a button further out needs a smaller x here.
constexpr Vec2 kAdPanelHidden{-260.0f, 410.0f};

// The looks of an offer button: a slow pulse while it can be taken, still otherwise.
engine::Animator& OfferAnimator(GameObject& button) {
    auto& animator = button.Add<engine::Animator>();
    // Both state actions hold this one handle, so whichever state is entered can stop the tween
    // the other started. The pulse loops without end, and left running it would keep writing the
    // scale after the button went still.
    auto pulse = std::make_shared<engine::Tween>();
    animator.AddState("Idle");
    animator.AddState("Active", [pulse](GameObject& o) {
        // Kill comes before the reset: entering Active again would otherwise leave two pulses on
        // the same scale, and starting from a half-grown size would shift the range away from 1 to
        // 1.08.
        pulse->Kill();
        o.transform().localScale = {1.0f, 1.0f};
        *pulse = engine::Tweens::Scale(o, 1.08f, 0.6f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    });
    // The pulse may be stopped at any size between 1 and 1.08, so the scale is put back to 1 by
    // hand.
    animator.AddState("Inactive", [pulse](GameObject& o) {
        pulse->Kill();
        o.transform().localScale = {1.0f, 1.0f};
    });
    // Two separate flags, each read from any state. While neither is true the button keeps the
    // state it has, so a script that changes its mind should clear one flag as it sets the other.
    animator.AddBoolTransition(engine::Animator::kAnyState, "Active", "activate", true);
    animator.AddBoolTransition(engine::Animator::kAnyState, "Inactive", "deactivate", true);
    return animator;
}

// The pop-up lives on its own canvas above the menu's, so nothing added to the menu
// later can draw over it.
RewardUIController& BuildRewardPopup(World& world, GameObject*& backdropOut) {
    GameObject& canvas = world.Create("RewardCanvas");
    canvas.Add<engine::Canvas>().sortOrder = 10;
    const Vec2 centre = engine::Canvas::kSize * 0.5f;

    // The backdrop is a child of the canvas and not of the pop-up's root. It is created first so
    // that it lies behind, and since it does not follow the root's active state it has to be shown
    // and hidden in its own right.
    engine::Image& bg = HudKit::Picture(world, canvas, "rewardUIBG", "screen_dim", centre, engine::Canvas::kSize,
                                        Color(1, 1, 1, 0.86f));
    GameObject& root = HudKit::Node(world, canvas, "RewardUI", centre);

    engine::Image& rays = HudKit::Picture(world, root, "sunburst", "sunburst", {0.0f, -20.0f}, {720.0f, 720.0f});
    // The rays cover 720 by 720 units, so they are kept out of hit testing and do not swallow taps
    // over that whole square. The box and the coin below are left out of it for the same reason.
    rays.raycastTarget = false;
    rays.gameObject().Add<LightSpin>();
    auto& burstAnimator = rays.gameObject().Add<engine::Animator>();
    burstAnimator.AddState("Idle");
    burstAnimator.AddState("Running", [](GameObject& o) {
        // Each run starts from the same small size, whatever the last one left behind. OutBack
        // carries the rays a little past full size before they settle at 1.
        o.transform().localScale = {0.3f, 0.3f};
        engine::Tweens::Scale(o, 1.0f, 0.45f).SetEase(engine::Ease::OutBack);
    });
    // "Running" is used three times over: it names the state, the parameter that enters it and the
    // flag whose false value leads back to Idle. Renaming one means checking the others and the
    // script that drives this animator.
    burstAnimator.AddTransition(engine::Animator::kAnyState, "Running", "Running");
    burstAnimator.AddBoolTransition("Running", "Idle", "Running", false);
    rays.gameObject().Add<RewardBurstAnimation>().BurstAnimator = burstAnimator;

    engine::Image& box = HudKit::Picture(world, root, "animatedGiftBox", "gift", {0.0f, 0.0f}, {220.0f, 220.0f});
    box.raycastTarget = false;

    GameObject& reward = HudKit::Node(world, root, "reward", {0.0f, 10.0f});
    // The number is right-aligned in a box from x = -170 to 70, and the coin spans 70 to 190. The
    // last digit therefore stays next to the coin and longer amounts grow to the left.
    engine::Text& number = HudKit::Label(world, reward, "rewardText", "0", {-50.0f, 0.0f}, {240.0f, 130.0f}, 120.0f,
                                         HudKit::kGold, engine::TextAlign::Right, 7.0f);
    number.style.outline = Color::Rgb8(120, 60, 10);
    engine::Image& coin = HudKit::Picture(world, reward, "coinIcon", "coin", {130.0f, 0.0f}, {120.0f, 120.0f});
    coin.raycastTarget = false;
    auto& rewardAnimator = reward.Add<engine::Animator>();
    rewardAnimator.AddState("Still");
    rewardAnimator.AddState("Pop", [](GameObject& o) {
        o.transform().localScale = {1.0f, 1.0f};
        // Two Yoyo loops make one trip out and back: 1 to 1.18 in 0.16 s and back to 1 in another
        // 0.16 s. An odd loop count would leave the reward enlarged.
        engine::Tweens::Scale(o, 1.18f, 0.16f).SetEase(engine::Ease::OutQuad).SetLoops(2, engine::LoopType::Yoyo);
    });
    rewardAnimator.AddTransition(engine::Animator::kAnyState, "Pop", "Reward");

    engine::Text& congrats = HudKit::Label(world, root, "congratsText", "CONGRATULATIONS!", {0.0f, -190.0f},
                                           {900.0f, 90.0f}, 72.0f, HudKit::kCream, engine::TextAlign::Center, 6.0f);
    congrats.style.outline = Color::Rgb8(120, 30, 20);

    auto& popup = root.Add<RewardUIController>();
    popup.animatedGiftBox = box.gameObject();
    popup.congratsText = congrats.gameObject();
    popup.sunburst = rays.gameObject();
    popup.reward = reward;
    popup.coinIcon = coin.gameObject();
    popup.rewardText = number;
    popup.rewardUIBG = bg.gameObject();
    // Both halves are switched off only after every reference is filled in. Showing the pop-up
    // takes both objects, which is why the controller and the two offers each hold the backdrop as
    // well as the root.
    root.SetActive(false);
    bg.gameObject().SetActive(false);
    backdropOut = &bg.gameObject();
    return popup;
}

// Everything but the shared pop-up hangs under the button, so the arc, the countdown and the
// offline hint move and pulse together with it.
void BuildDailyGift(World& world, GameObject& canvas, RewardUIController& popup, GameObject& backdrop) {
    engine::Button& button = HudKit::IconButton(world, canvas, "timerButton", "circle_purple", "gift", kGiftAt, kRoundSize);
    // The part of the wait still to run: a gold arc round the button that shrinks
    // back to the top as the countdown under it runs out.
    GameObject& ringObject = HudKit::Node(world, button.gameObject(), "_progress", {});
    auto& ring = ringObject.Add<ProgressRing>();
    // 108 + 22 gives a ring 130 across, which reaches 11 units past the button's face on each
    // side. Without that margin the arc would be lost against the button.
    ring.size = {kRoundSize + 22.0f, kRoundSize + 22.0f};
    ring.color = HudKit::kGold;
    ring.width = 10.0f;
    // Starts empty, so no arc shows until a wait is known.
    ring.fillAmount = 0.0f;
    // y grows downwards, so the plate's centre lies 108 * 0.58 = 62.6 below the button's. Being 42
    // high it covers about 41.6 to 83.6 and overlaps the button's lower rim at 54. The hint sits
    // another 34 lower, right under the plate.
    engine::Image& plate = HudKit::Picture(world, button.gameObject(), "timeLabelPlate", "panel_dark",
                                           {0.0f, kRoundSize * 0.58f}, {150.0f, 42.0f});
    plate.raycastTarget = false;
    engine::Text& label = HudKit::Label(world, button.gameObject(), "timeLabel", "---", {0.0f, kRoundSize * 0.58f},
                                        {150.0f, 40.0f}, 30.0f, HudKit::kGold);
    engine::Text& hint = HudKit::Label(world, button.gameObject(), "offlineHint", "OFFLINE", {0.0f, kRoundSize * 0.58f + 34.0f},
                                       {150.0f, 28.0f}, 22.0f, Color::Rgb8(255, 120, 110));

    auto& gift = button.gameObject().Add<DailyReward>();
    gift.timeLabel = label;
    gift.timerButton = button;
    gift._progress = ring;
    // The pop-up's root and backdrop are the same objects the video offer receives, so a change to
    // how one offer shows them also touches the other.
    gift.rewardUI = popup.gameObject();
    gift.rewardUIBG = backdrop;
    gift.dailyRewardBtn = button.gameObject();
    gift.offlineHint = hint;
    // The animator goes on the same object as the script and is not passed to it as a field, so
    // the two must stay together on the button.
    OfferAnimator(button.gameObject());
}

// Builds the panel at its hidden position and leaves it active. The coin text is handed back
// through coinsOut because the offer, not the panel's own script, holds the reference to it.
adscriptload& BuildAdPanel(World& world, GameObject& canvas, engine::Text*& coinsOut) {
    engine::Image& face = HudKit::Picture(world, canvas, "adscriptload", "panel", kAdPanelHidden, {400.0f, 250.0f});
    GameObject& panel = face.gameObject();
    HudKit::Label(world, panel, "adPanelTitle", "FREE COINS", {0.0f, -86.0f}, {360.0f, 50.0f}, 40.0f, HudKit::kInk,
                  engine::TextAlign::Center, 0.0f);
    HudKit::Picture(world, panel, "adPanelCoin", "coin", {-70.0f, -18.0f}, {70.0f, 70.0f}).raycastTarget = false;
    engine::Text& coins = HudKit::Label(world, panel, "CoinsText", "", {40.0f, -18.0f}, {160.0f, 70.0f}, 60.0f,
                                        HudKit::kGold, engine::TextAlign::Left, 5.0f);
    coins.style.outline = Color::Rgb8(120, 60, 10);
    engine::Button& watch = HudKit::CaptionButton(world, panel, "watchButton", "button_green", "WATCH", {0.0f, 72.0f},
                                                  {260.0f, 84.0f}, "video");
    // The panel's corner is at (200, -125), so this 72-unit button straddles it and sticks out 22
    // units to the right and 23 above.
    engine::Button& close = HudKit::IconButton(world, panel, "closeButton", "circle_red", "close", {186.0f, -112.0f}, 72.0f);

    auto& animator = panel.Add<engine::Animator>();
    animator.AddState("Hidden");
    // The slides name only their end point, and the resting states are the two constants at the
    // top. Moving the panel therefore means changing those, not the tweens.
    animator.AddState("In", [](GameObject& o) {
        engine::Tweens::LocalMove(o, kAdPanelShown, 0.3f).SetEase(engine::Ease::OutBack);
    });
    animator.AddState("Out", [](GameObject& o) {
        engine::Tweens::LocalMove(o, kAdPanelHidden, 0.25f).SetEase(engine::Ease::InQuad);
    });
    // Either request is taken from any state, so closing does not have to wait for the slide in to
    // finish.
    animator.AddTransition(engine::Animator::kAnyState, "In", "adon");
    animator.AddTransition(engine::Animator::kAnyState, "Out", "adoff");
    auto& slide = panel.Add<adscriptload>();
    slide.Ads = animator;
    watch.onClick.Add(&slide, &adscriptload::ShowAds);
    close.onClick.Add(&slide, &adscriptload::CloseAdsPanel);
    coinsOut = &coins;
    return slide;
}

// Sets up the video button like the daily gift's, with a state line in place of the countdown and
// a count badge, and also builds the coin panel that belongs to this offer.
void BuildFreeVideoOffer(World& world, GameObject& canvas, RewardUIController& popup, GameObject& backdrop) {
    engine::Button& button = HudKit::IconButton(world, canvas, "VideoAds", "circle_green", "video", kVideoAt, kRoundSize);
    engine::Image& plate = HudKit::Picture(world, button.gameObject(), "videoStatePlate", "panel_dark",
                                           {0.0f, kRoundSize * 0.58f}, {150.0f, 42.0f});
    plate.raycastTarget = false;
    engine::Text& state = HudKit::Label(world, button.gameObject(), "videoStateLabel", "---",
                                        {0.0f, kRoundSize * 0.58f}, {150.0f, 40.0f}, 28.0f, HudKit::kGold);
    // 108 * 0.38 is about 41, which puts the badge on the upper right of the round face. The lock
    // mark uses the same distance on the upper left.
    engine::Image& badge = HudKit::Picture(world, button.gameObject(), "CountNumAdsBadge", "badge",
                                           {kRoundSize * 0.38f, -kRoundSize * 0.38f}, {50.0f, 50.0f});
    badge.raycastTarget = false;
    engine::Text& count = HudKit::Label(world, badge.gameObject(), "CountNumAds", "10", {0.0f, -1.0f}, {50.0f, 40.0f},
                                        26.0f);
    // The offer's own protection mark stays hidden: nothing in the game sets it.
    engine::Image& mark = HudKit::Picture(world, button.gameObject(), "ProtectImg", "lock",
                                          {-kRoundSize * 0.38f, -kRoundSize * 0.38f}, {40.0f, 40.0f});
    mark.raycastTarget = false;
    mark.gameObject().Add<RemoteProtecting>().ProtectImg = mark.gameObject();

    // Null only until the next line: BuildAdPanel sets it on its single path, so it is valid when
    // given to the offer below.
    engine::Text* coins = nullptr;
    adscriptload& panel = BuildAdPanel(world, canvas, coins);
    auto& offer = button.gameObject().Add<DailyEvent>();
    offer.timeLabel = state;
    offer.rewardUI = popup.gameObject();
    offer.rewardUIBG = backdrop;
    offer.dailyRewardBtn = button.gameObject();
    offer.CountNumAds = count;
    // WireMenuRewardsAds later reads this field to find the button, so it must be set before that
    // call.
    offer.VideoAds = button;
    offer.CoinsText = coins;
    offer.panel = panel;
    OfferAnimator(button.gameObject());
}

// The round toggle ends at x = 76 + 48 = 124 and the content begins at 268 - 120 = 148, so the
// open panel leaves its own button free to be pressed again.
void BuildSettings(World& world, GameObject& canvas) {
    // The open panel sits beside its button and ends short of the banner strip, so
    // both toggles stay whole under a banner.
    engine::Image& content = HudKit::Picture(world, canvas, "SettingPanelContent", "panel_dark", {268.0f, 650.0f},
                                             {240.0f, 140.0f});
    engine::Button& music = HudKit::IconButton(world, content.gameObject(), "musicBgButton", "circle_blue", "music",
                                               {-56.0f, -6.0f}, 96.0f);
    engine::Button& sound = HudKit::IconButton(world, content.gameObject(), "soundButton", "circle_blue", "sound",
                                               {56.0f, -6.0f}, 96.0f);
    engine::Button& toggle = HudKit::IconButton(world, canvas, "settingButton", "circle_grey", "settings",
                                                {76.0f, 630.0f}, 96.0f);
    auto& panel = toggle.gameObject().Add<SettingPanel>();
    panel.settingButton = toggle;
    panel.musicBgButton = music;
    panel.soundButton = sound;
    // The icon is looked up by the button's name plus "Icon", so renaming the button breaks the
    // lookup. If no such child is found the field is simply left as it was, and the same goes for
    // the sound icon.
    if (GameObject* icon = music.gameObject().FindChild("musicBgButtonIcon")) panel.musicBgIcon = icon->Get<engine::Image>();
    if (GameObject* icon = sound.gameObject().FindChild("soundButtonIcon")) panel.soundIcon = icon->Get<engine::Image>();
    panel.panelContentImage = content;
}

// The question lives on a canvas of its own above the menu and the reward pop-up.
void BuildQuit(World& world, GameObject& canvas) {
    engine::Button& quit = HudKit::IconButton(world, canvas, "quitButton", "circle_red", "close", {60.0f, 52.0f}, 80.0f);
    HudKit::Label(world, quit.gameObject(), "quitButtonLabel", "QUIT", {0.0f, 58.0f}, {120.0f, 30.0f}, 24.0f);

    GameObject& layer = world.Create("QuitCanvas");
    // 20 lies above the reward canvas at 10, so the question covers an open reward as well.
    layer.Add<engine::Canvas>().sortOrder = 20;
    const HudPieces::DialogFrame frame =
        HudPieces::BuildDialogFrame(world, layer, "QuitDialog", "ribbon", "QUIT?", {560.0f, 300.0f}, HudKit::kCream);
    HudKit::Label(world, *frame.content, "QuitQuestion", "LEAVE THE GAME?", {0.0f, -30.0f}, {480.0f, 50.0f}, 38.0f,
                  HudKit::kInk, engine::TextAlign::Center, 0.0f);
    engine::Button& stay = HudKit::CaptionButton(world, *frame.content, "stayButton", "button_green", "STAY",
                                                 {-128.0f, 70.0f}, {230.0f, 92.0f});
    stay.backsOut = true;
    engine::Button& leave = HudKit::CaptionButton(world, *frame.content, "leaveButton", "button_red", "QUIT",
                                                  {128.0f, 70.0f}, {230.0f, 92.0f});
    auto& dialog = frame.root->Add<QuitDialog>();
    // The dialog's script sits on the root that is switched off below, so the way in has to come
    // from outside it: this button belongs to the menu canvas and stays pressable.
    quit.onClick.Add(&dialog, &QuitDialog::Open);
    dialog.stayButton = stay;
    dialog.quitButton = leave;
    frame.root->SetActive(false);
}

} // namespace

// The pop-up comes first because both offers take references to it, and the backdrop pointer is
// filled by that call before it is dereferenced. The root is returned so that the menu's own
// script can hold it too.
GameObject& BuildMenuRewards(World& world, GameObject& canvas) {
    GameObject* backdrop = nullptr;
    RewardUIController& popup = BuildRewardPopup(world, backdrop);
    BuildDailyGift(world, canvas, popup, *backdrop);
    BuildFreeVideoOffer(world, canvas, popup, *backdrop);
    BuildSettings(world, canvas);
    BuildQuit(world, canvas);
    return popup.gameObject();
}

// Call this after BuildMenuRewards, since the button is found through the DailyEvent created
// there. In a world without one, the ads front is left unchanged.
void WireMenuRewardsAds(World& world, AdsController& ads) {
    if (auto* offer = world.FindObjectOfType<DailyEvent>(true)) ads.m_RewardedAds = offer->VideoAds;
}

} // namespace brawler
