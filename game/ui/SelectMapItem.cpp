/*
 * Numbers a page's buttons by their child order in levelGrid and outlines the current level's
 * button, once, in Awake.
 */
#include "game/ui/SelectMapItem.h"

#include "engine/core/Color.h"
#include "engine/ui/Outline.h"
#include "game/core/LevelManager.h"
#include "game/ui/LevelUIItem.h"

namespace brawler {

void SelectMapItem::Awake() {
    if (growGo) growGo->SetActive(false);
    if (!levelGrid) return;
    const auto& children = levelGrid->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::GameObject& child = *children[i];
        // StartLevel counts pages from 0, not levels: with 2 the first child becomes level 21.
        const int level = int(i) + StartLevel * 10 + 1;
        if (LevelUIItem* item = child.Get<LevelUIItem>()) item->Setup(level);
        if (level == LevelManager::CurrentLevel())
            child.Add<engine::Outline>(engine::Color::Yellow(), CURRENT_OUTLINE_DISTANCE);
    }
}

} // namespace brawler
