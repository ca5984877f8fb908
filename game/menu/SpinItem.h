#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/menu/SpinItemType.h"

namespace brawler {

// One sector of the lucky wheel: its prize and the icon that shows it. Its rotation
// on the wheel is where it sits; the pointer is at angle 0.
class SpinItem : public engine::Component {
public:
    engine::Ref<engine::Image> spinIcon;
    SpinItemType Type = SpinItemType::Lucky;
};

} // namespace brawler
