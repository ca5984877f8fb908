/*
 * Looks up a store product's coin pack by walking the fixed table.
 */
#include "game/services/CoinPacks.h"

namespace brawler {

const CoinPacks::Pack* CoinPacks::ForProduct(const std::string& productId) {
    for (const Pack& pack : kPacks)
        if (productId == pack.productId) return &pack;
    return nullptr;
}

} // namespace brawler
