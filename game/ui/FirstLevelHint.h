#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brawler {

// The first-time player's help over the street: which half of the screen strikes
// which way, and that an enemy is in reach when the ring under it turns white. It is
// shown on level 1 of the levels mode, from the moment that level is the one to be
// fought (not over the level map, nor over another level the map then starts), until
// the player's first strike lands; from then on ("FirstLevelHintDone" in the settings
// store) never again. It catches no taps.
class FirstLevelHint : public engine::Component {
public:
    static constexpr const char* kDoneKey = "FirstLevelHintDone";

    engine::Ref<engine::GameObject> panel;

    // Whether a level shows the hint: level 1, not endless, and not yet learned.
    static bool ShouldShow(int level, bool endless, bool learned);

    void Awake() override;
    void OnDestroy() override;

private:
    void GameManager_LevelChosen(int level);
    void Player_OnHit();
};

} // namespace brawler
