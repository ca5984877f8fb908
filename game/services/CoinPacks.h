#pragma once
#include <array>
#include <string>

#include "game/core/Wallet.h"

namespace brawler {

// The four coin packs sold in the store: which buy operation sells which product
// identifier, and how many coins it pays. The identifiers end with a full stop,
// which is part of the identifier registered with the store.
class CoinPacks {
public:
    struct Pack {
        const char* operation;
        const char* productId;
        Wallet::Coins coins;
    };
    static constexpr std::array<Pack, 4> kPacks{{
        {"IAP1", "tarnwickbrawler_iap_5000coins.", 5000},
        {"IAP2", "tarnwickbrawler_iap_26000coins.", 26000},
        {"IAP3", "tarnwickbrawler_iap_110000coins.", 110000},
        {"IAP4", "tarnwickbrawler_iap_300000coins.", 300000},
    }};

    // The pack of a product identifier (whole string, case-sensitive), or null.
    static const Pack* ForProduct(const std::string& productId);
};

} // namespace brawler
