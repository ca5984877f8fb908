#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The kinds of product a platform store sells.
enum class ProductType { Consumable, NonConsumable, Subscription };
const char* ProductTypeName(ProductType type);

// One product of the store's list, as the store describes it: the price comes as
// the store's own text for the player and in micro-units (a millionth of the
// currency) for arithmetic.
struct StoreProduct {
    std::string id;
    std::string title;
    std::string description;
    std::string priceText;
    std::int64_t priceMicros = 0;
    std::string currencyCode;
    std::string icon;
    ProductType type = ProductType::Consumable;
    bool isActive = true;
};

} // namespace engine
