#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/FlashNote.h"

namespace brawler {

// One level button of the level map. A reached level (the current one included)
// shows completeSprite and its display number and starts when tapped; a level not
// yet reached shows lockSprite and does not start: a tap on it shakes it and the
// map's note says which level opens the way ("Beat level 1.3 first"). Boss levels
// (LevelManager::IsBossLevel) carry no number.
class LevelUIItem : public engine::Component {
public:
    std::string completeSprite;
    std::string lockSprite;
    engine::Ref<engine::Image> stateImage;
    engine::Ref<engine::Button> selectButton;
    // The path segment drawn to this level; its image is tinted black while locked.
    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::Text> levelText;
    // The map's answer to a tap on a locked level.
    engine::Ref<FlashNote> lockedNote;

    int Level() const { return level_; }
    void Level(int value) { level_ = value; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Setup(int level);
    void OnSelectButtonClicked();
    // "<level / 10 + 1>.<level % 10>": level 1 reads "1.1", level 23 "3.3".
    static std::string GetDisplayLevel(int level);
    // Why a level not yet reached cannot start: the current level comes first.
    static std::string LockedReason(int currentLevel);

private:
    bool Reached() const;

    int level_ = 0;
};

} // namespace brawler
