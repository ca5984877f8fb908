/*
 * Sets the scroll view's start page: level 10 gives 0, level 11 gives 1.
 */
#include "game/ui/SelectMapDialog.h"

#include "game/core/LevelManager.h"

namespace brawler {

void SelectMapDialog::Start() {
    if (scrollSnap) scrollSnap->startPage = PageOf(LevelManager::CurrentLevel());
}

} // namespace brawler
