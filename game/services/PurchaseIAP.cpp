/*
 * Connects a scene to the store and turns the buy operations into payments. Start fetches the
 * client, registers the observer and then connects; a success marks the store active and logs the
 * products. Each buy operation ends in StartPayment with its own identifier, which either hands
 * one payment to the client or shows a dialog.
 */
#include "game/services/PurchaseIAP.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/services/InAppService.h"
#include "engine/services/MessageDialog.h"

namespace brawler {

void PurchaseIAP::Start() {
    client_ = engine::InAppService::GetClient();
    observer_ = std::make_shared<TransactionObserverIAP>(client_);
    // Registered before Connect, so the observer is in place for whatever the connection brings.
    client_->SetTransactionObserver(observer_);
    // The connection may answer after the scene has gone; the reference then tests false and the
    // answer is ignored.
    const engine::Ref<PurchaseIAP> self(this);
    client_->Connect([self](const engine::ServiceResult& result) {
        if (!self || !result.IsSuccess()) return;
        self->SetStoreActiveState(true);
        self->PrintAvailableProductsInfo();
    });
}

void PurchaseIAP::IAP1() { StartPayment1(engine::ProductType::Consumable); }
void PurchaseIAP::IAP2() { StartPayment2(engine::ProductType::Consumable); }
void PurchaseIAP::IAP3() { StartPayment3(engine::ProductType::Consumable); }
void PurchaseIAP::IAP4() { StartPayment4(engine::ProductType::Consumable); }

void PurchaseIAP::StartPayment1(engine::ProductType productType) { StartPayment(IAP_Id1, productType); }
void PurchaseIAP::StartPayment2(engine::ProductType productType) { StartPayment(IAP_Id2, productType); }
void PurchaseIAP::StartPayment3(engine::ProductType productType) { StartPayment(IAP_Id3, productType); }
void PurchaseIAP::StartPayment4(engine::ProductType productType) { StartPayment(IAP_Id4, productType); }

// The walk only proves that the store offers an active product of the type; the
// payment is for this operation's own identifier.
void PurchaseIAP::StartPayment(const std::string& productId, engine::ProductType productType) {
    // With no client yet, the walk is skipped and the player gets the same dialog as when no
    // product fits.
    if (client_) {
        for (const engine::StoreProduct& product : client_->Products()) {
            if (product.type == productType && product.isActive) {
                // The observer is told the identifier before the payment is added, so it knows it
                // even if the outcome comes during AddPayment. The return after the first match
                // keeps one tap to one payment, however many products fit.
                if (observer_) observer_->Awaiting(productId);
                client_->AddPayment(productId);
                return;
            }
        }
    }
    engine::MessageDialog::Show("Not Found", std::string("You don't have any ") + engine::ProductTypeName(productType) +
                                                 " products set.");
}

// Only recorded for StoreActive; StartPayment goes by the client and its product list instead.
void PurchaseIAP::SetStoreActiveState(bool isActive) { storeActive_ = isActive; }

void PurchaseIAP::PrintAvailableProductsInfo() const {
    // Callable from outside before Start, when there is no client.
    if (!client_) return;
    for (const engine::StoreProduct& product : client_->Products()) {
        engine::Log::Info("product.Id: " + product.id);
        engine::Log::Info("product.Price: " + product.priceText);
        engine::Log::Info("product.PriceInMicros: " + std::to_string(product.priceMicros));
        engine::Log::Info("product.Title: " + product.title);
        engine::Log::Info("product.Description: " + product.description);
        engine::Log::Info("product.PriceCurrencyCode: " + product.currencyCode);
        engine::Log::Info("product.Icon: " + product.icon);
        engine::Log::Info(std::string("product.Type: ") + engine::ProductTypeName(product.type));
        engine::Log::Info(std::string("product.IsActive: ") + (product.isActive ? "True" : "False"));
    }
}

} // namespace brawler
