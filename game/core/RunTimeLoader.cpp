#include "game/core/RunTimeLoader.h"

#include "engine/core/Templates.h"

namespace brawler {

void RunTimeLoader::LoadManagers() {
    if (S().loaded_) return;
    // Set before the loop, so a call made while the managers are being created returns at once.
    S().loaded_ = true;
    for (const auto& path : engine::Templates::InFolder("Managers")) engine::Templates::Instantiate(path);
}

} // namespace brawler
