/*
 * Shows the desktop store's purchase sheet and reports one answer, true for buying, through the
 * callback given to Open. The answer comes from the player, or from Update after a short wait when
 * the outcome is fixed in advance. Choose closes the sheet before it calls back, and closed_ keeps
 * a second answer from getting through. CloseAll takes sheets away without any answer.
 */
#include "engine/services/PurchaseSheet.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/SheetKit.h"
#include "engine/ui/Image.h"

namespace engine {

PurchaseSheet& PurchaseSheet::Open(const StoreProduct& product, StoreOutcome outcome, Chosen chosen) {
    using K = SheetKit;
    GameObject& root = K::Overlay("PurchaseSheet", K::kSheetSortOrder);
    // A sheet that rises from the bottom edge, as the phone stores' do.
    Image& card = K::Card(root, "purchaseSheetCard", {0.0f, 150.0f}, {760.0f, 400.0f}, K::kCard, 28.0f);
    GameObject& c = card.gameObject();
    K::Label(c, "purchaseStoreName", "STORE", {-300.0f, -160.0f}, {140.0f, 30.0f}, 24.0f, K::kMuted,
             TextAlign::Left, true);
    K::Card(c, "purchaseRule", {0.0f, -136.0f}, {700.0f, 2.0f}, Color::Rgb8(220, 222, 230), 1.0f);
    Image& tile = K::Card(c, "purchaseIconTile", {-270.0f, -56.0f}, {120.0f, 120.0f}, Color::Rgb8(255, 236, 170), 24.0f);
    tile.raycastTarget = false;
    // A product without an icon keeps the plain tile.
    if (!product.icon.empty()) {
        GameObject& icon = root.world().Create("purchaseIcon", &tile.gameObject());
        auto& picture = icon.Add<Image>(product.icon);
        picture.size = {88.0f, 88.0f};
        picture.raycastTarget = false;
    }
    K::Label(c, "purchaseTitle", product.title, {70.0f, -84.0f}, {460.0f, 44.0f}, 36.0f, K::kInk, TextAlign::Left,
             true);
    K::Label(c, "purchaseDescription", product.description, {70.0f, -40.0f}, {460.0f, 32.0f}, 24.0f, K::kMuted,
             TextAlign::Left);
    K::Label(c, "purchasePrice", product.priceText, {70.0f, 8.0f}, {460.0f, 44.0f}, 38.0f, K::kAccent,
             TextAlign::Left, true);
    K::Label(c, "purchaseNote", Note(product.type), {0.0f, 64.0f}, {700.0f, 28.0f}, 20.0f, K::kMuted);
    Button& cancel = K::Action(c, kCancelButton, "Cancel", {-170.0f, 140.0f}, {300.0f, 76.0f},
                               Color::Rgb8(226, 228, 236), K::kInk);
    Button& buy = K::Action(c, kBuyButton, "Buy", {170.0f, 140.0f}, {300.0f, 76.0f}, K::kAccent);

    // Added once the widgets exist, so that both buttons can be bound to it.
    auto& sheet = root.Add<PurchaseSheet>();
    sheet.outcome_ = outcome;
    sheet.chosen_ = std::move(chosen);
    buy.onClick.Add(&sheet, &PurchaseSheet::Buy);
    cancel.onClick.Add(&sheet, &PurchaseSheet::Cancel);
    return sheet;
}

const char* PurchaseSheet::Note(ProductType type) {
    switch (type) {
    case ProductType::Consumable: return "Used up once bought; buy it again any time. Charged to your account.";
    case ProductType::NonConsumable: return "One-time purchase. Charged to your account.";
    case ProductType::Subscription: return "Renews until you cancel it. Charged to your account.";
    }
    // Reached when the value is none of the listed types.
    return "Charged to your account.";
}

void PurchaseSheet::CloseAll() {
    if (!World::HasCurrent()) return;
    for (PurchaseSheet* sheet : World::Current().FindObjectsOfType<PurchaseSheet>(true)) {
        // Setting closed_ stops Update and Choose from acting on the sheet, and clearing the
        // callback lets go of whatever it holds. The caller is not told.
        sheet->closed_ = true;
        sheet->chosen_ = nullptr;
        World::Current().Destroy(sheet->gameObject());
    }
}

void PurchaseSheet::Update() {
    // An interactive sheet has no time limit; it waits for a button.
    if (closed_ || outcome_ == StoreOutcome::Interactive) return;
    // Unscaled time, so a paused game does not hold up the answer.
    elapsed_ += Time::UnscaledDeltaTime();
    // Any fixed outcome but Cancel counts as pressing Buy; telling those apart is left to the
    // receiver of the callback.
    if (elapsed_ >= kAnswerSeconds) Choose(outcome_ != StoreOutcome::Cancel);
}

void PurchaseSheet::Choose(bool buy) {
    if (closed_) return;
    closed_ = true;
    gameObject().world().Destroy(gameObject());
    // Moved to a local and called last, when the sheet is already marked closed and holds no
    // callback. The callback may therefore open another sheet or call CloseAll without disturbing
    // the function that is running.
    const Chosen chosen = std::move(chosen_);
    chosen_ = nullptr;
    if (chosen) chosen(buy);
}

} // namespace engine
