/*
 * Gives each product type its fixed name, and "Consumable" for a value outside the enum.
 */
#include "engine/services/StoreProduct.h"

namespace engine {

const char* ProductTypeName(ProductType type) {
    switch (type) {
    case ProductType::Consumable: return "Consumable";
    case ProductType::NonConsumable: return "NonConsumable";
    case ProductType::Subscription: return "Subscription";
    }
    return "Consumable";
}

} // namespace engine
