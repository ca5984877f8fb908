/*
 * Each Update copies checkprotected onto the Image of its own object, if there is one.
 */
#include "game/services/RemoteProtecting.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace brawler {

void RemoteProtecting::Update() {
    if (auto* image = gameObject().Get<engine::Image>()) image->SetEnabled(checkprotected);
}

} // namespace brawler
