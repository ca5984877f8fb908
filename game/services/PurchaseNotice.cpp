/*
 * Builds a notice about a purchase on a canvas of its own and takes it down again. Show creates
 * the whole tree and returns the component, and its holds argument decides how the notice ends: a
 * holding one blocks the game and waits for OK, while a passing one lets taps through and is
 * closed by Update after a set time. Both ends meet in Close, whose closed_ flag also keeps a
 * closed notice out of Open.
 */
#include "game/services/PurchaseNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/SheetKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweens.h"
#include "game/art/HudSprites.h"
#include "game/widgets/HudKit.h"

namespace brawler {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 kPanelSize{640.0f, 430.0f};
constexpr float kLineHeight = 34.0f;
constexpr Color kTextColour = Color::Rgb8(110, 96, 80);

// The store's text a sentence a line: "ProductId: …." / "TransactionId: …." / "State: …".
std::vector<std::string> Sentences(const std::string& text) {
    // Splits at a dot followed by a blank and keeps the dot: "ProductId: a. State: b." gives
    // "ProductId: a." and "State: b.". A dot inside a value, as in "1.5", does not split, an empty
    // text gives no lines, and a blank after the last dot adds no empty one.
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find(". ", from);
        if (end == std::string::npos) {
            lines.push_back(text.substr(from));
            break;
        }
        lines.push_back(text.substr(from, end + 1 - from));
        from = end + 2;
    }
    return lines;
}

void BuildCoinRow(engine::World& world, engine::GameObject& panel, int coins) {
    HudKit::Picture(world, panel, "purchaseNoticeCoin", "coin", {-100.0f, -84.0f}, {78.0f, 78.0f}).raycastTarget = false;
    HudKit::Label(world, panel, "purchaseNoticeCoins", "+" + std::to_string(coins), {66.0f, -84.0f},
                  {220.0f, 80.0f}, 62.0f, HudKit::kGold, engine::TextAlign::Left, 5.0f);
}

} // namespace

PurchaseNotice& PurchaseNotice::Show(const std::string& title, const std::string& message, int coins, bool holds) {
    HudSprites::Register();
    engine::World& world = engine::World::Current();
    engine::GameObject& root = world.Create("PurchaseNotice");
    // Lets the notice outlive a scene change that happens while it is up.
    root.SetPersistent(true);
    root.Add<engine::Canvas>().sortOrder = engine::SheetKit::kDialogSortOrder;
    engine::GameObject& centre = HudKit::Node(world, root, "purchaseNoticeCentre", engine::Canvas::kSize * 0.5f);
    if (holds) {
        // The game behind takes no tap until OK.
        HudKit::Picture(world, centre, "purchaseNoticeDim", "screen_dim", {}, engine::Canvas::kSize,
                        Color(1.0f, 1.0f, 1.0f, 0.72f))
            .raycastTarget = true;
    }
    engine::Image& panel = HudKit::Picture(world, centre, "purchaseNoticePanel", "panel", {0.0f, 20.0f}, kPanelSize);
    panel.raycastTarget = holds;
    // Ribbon, texts and button hang from the card, so the opening scale moves them together. The
    // dim hangs from the centre node and covers the whole canvas from the start.
    engine::GameObject& card = panel.gameObject();
    engine::Image& ribbon = HudKit::Picture(world, card, "purchaseNoticeRibbon", "ribbon",
                                            {0.0f, -kPanelSize.y * 0.5f}, {560.0f, 100.0f});
    ribbon.raycastTarget = false;
    HudKit::Label(world, ribbon.gameObject(), "purchaseNoticeTitle", title, {0.0f, -10.0f}, {500.0f, 60.0f}, 40.0f);
    if (coins > 0) BuildCoinRow(world, card, coins);
    const std::vector<std::string> lines = Sentences(message);
    // y grows downwards here. With a coin row at -84 the lines start below it, at -18, 16 and 50;
    // without one they move up to -80, -46 and -12.
    const float top = coins > 0 ? -18.0f : -80.0f;
    for (std::size_t i = 0; i < lines.size(); ++i)
        HudKit::Label(world, card, "purchaseNoticeText" + std::to_string(i), lines[i],
                      {0.0f, top + kLineHeight * float(i)}, {kPanelSize.x - 60.0f, kLineHeight}, 24.0f, kTextColour,
                      engine::TextAlign::Center, 0.0f);
    auto& notice = root.Add<PurchaseNotice>();
    notice.title_ = title;
    notice.message_ = message;
    notice.coins_ = coins;
    notice.holds_ = holds;
    if (holds) {
        engine::Button& ok = HudKit::CaptionButton(world, card, kOkButton, "button_green", "OK",
                                                   {0.0f, kPanelSize.y * 0.5f - 76.0f}, {240.0f, 88.0f});
        ok.onClick.Add(&notice, &PurchaseNotice::Close);
    }
    // Scales in as the game's dialogs do.
    card.transform().localScale = {0.3f, 0.3f};
    // Runs on unscaled time, so the card still grows to full size while the game is paused.
    engine::Tweens::Scale(card, 1.0f, 0.25f).SetEase(engine::Ease::OutBack).SetUnscaled();
    return notice;
}

std::vector<PurchaseNotice*> PurchaseNotice::Open() {
    std::vector<PurchaseNotice*> open;
    if (!engine::World::HasCurrent()) return open;
    for (PurchaseNotice* notice : engine::World::Current().FindObjectsOfType<PurchaseNotice>(true))
        if (!notice->closed_) open.push_back(notice);
    return open;
}

void PurchaseNotice::CloseAll() {
    // Open returns a list of its own, so closing notices does not disturb the walk.
    for (PurchaseNotice* notice : Open()) notice->Close();
}

void PurchaseNotice::Close() {
    // A second tap on OK, or CloseAll after it, must not destroy the object twice.
    if (closed_) return;
    closed_ = true;
    gameObject().world().Destroy(gameObject());
}

void PurchaseNotice::Update() {
    if (holds_ || closed_) return;
    // On unscaled time: a paused game or an advertisement does not keep it up.
    shown_ += engine::Time::UnscaledDeltaTime();
    if (shown_ >= kPassingSeconds) Close();
}

} // namespace brawler
