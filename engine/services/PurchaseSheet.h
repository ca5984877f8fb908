#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/services/StoreOutcome.h"
#include "engine/services/StoreProduct.h"

namespace engine {

// The store's purchase sheet, drawn over the game: the product, its price and Buy /
// Cancel ("purchaseBuyButton", "purchaseCancelButton"). It runs on unscaled time and
// survives scene loads, as the platform's sheet does. Unless the outcome is
// Interactive it answers by itself after kAnswerSeconds (Cancel for a Cancel outcome,
// Buy otherwise); it reports the choice once and closes.
class PurchaseSheet : public Component {
public:
    using Chosen = std::function<void(bool buy)>;
    static constexpr float kAnswerSeconds = 0.6f;
    static constexpr const char* kBuyButton = "purchaseBuyButton";
    static constexpr const char* kCancelButton = "purchaseCancelButton";

    static PurchaseSheet& Open(const StoreProduct& product, StoreOutcome outcome, Chosen chosen);
    // The line under the price that says what kind of purchase it is.
    static const char* Note(ProductType type);
    // Takes every open sheet down without an answer (the kit was reset).
    static void CloseAll();

    void Buy() { Choose(true); }
    void Cancel() { Choose(false); }
    bool IsOpen() const { return !closed_; }

    void Update() override;

private:
    void Choose(bool buy);

    StoreOutcome outcome_ = StoreOutcome::Approve;
    Chosen chosen_;
    float elapsed_ = 0.0f;
    bool closed_ = false;
};

} // namespace engine
