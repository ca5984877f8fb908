#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/InAppClient.h"
#include "game/services/TransactionObserverIAP.h"

namespace brawler {

// The store front of a scene: connects to the store when the scene starts, registers
// the game's transaction observer, logs the products, and starts the payment of a
// coin pack for each of the four buy operations (the coin-pack buttons).
class PurchaseIAP : public engine::Component {
public:
    std::string IAP_Id1 = "tarnwickbrawler_iap_5000coins.";
    std::string IAP_Id2 = "tarnwickbrawler_iap_26000coins.";
    std::string IAP_Id3 = "tarnwickbrawler_iap_110000coins.";
    std::string IAP_Id4 = "tarnwickbrawler_iap_300000coins.";

    void Start() override;

    void IAP1();
    void IAP2();
    void IAP3();
    void IAP4();
    void StartPayment1(engine::ProductType productType);
    void StartPayment2(engine::ProductType productType);
    void StartPayment3(engine::ProductType productType);
    void StartPayment4(engine::ProductType productType);
    void SetStoreActiveState(bool isActive);
    void PrintAvailableProductsInfo() const;

    bool StoreActive() const { return storeActive_; }
    // The store client (its product list for the coin-pack panel); null before start.
    const std::shared_ptr<engine::InAppClient>& Client() const { return client_; }

private:
    void StartPayment(const std::string& productId, engine::ProductType productType);

    std::shared_ptr<engine::InAppClient> client_;
    std::shared_ptr<TransactionObserverIAP> observer_;
    bool storeActive_ = false;
};

} // namespace brawler
