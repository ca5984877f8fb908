#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollSnap.h"

namespace brawler {

// The level map inside the level-mode scene: a paged scroll view, one page per ten
// levels, that opens on the page holding the current level.
class SelectMapDialog : public engine::Component {
public:
    static constexpr int LEVELS_PER_PAGE = 10;

    engine::Ref<engine::ScrollSnap> scrollSnap;

    void Start() override;

    // The page that holds a level: (level - 1) / 10.
    static int PageOf(int level) { return (level - 1) / LEVELS_PER_PAGE; }
};

} // namespace brawler
