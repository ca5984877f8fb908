#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brawler {

// One level button of the level map. A reached level (the current one included)
// shows completeSprite and its display number and starts when tapped; a level not
// yet reached shows lockSprite and ignores taps. Boss levels (LevelManager::IsBossLevel)
// carry no number.
class LevelUIItem : public engine::Component {
public:
    std::string completeSprite;
    std::string lockSprite;
    engine::Ref<engine::Image> stateImage;
    engine::Ref<engine::Button> selectButton;
    // The path segment drawn to this level; its image is tinted black while locked.
    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::Text> levelText;

    int Level() const { return level_; }
    void Level(int value) { level_ = value; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Setup(int level);
    void OnSelectButtonClicked();
    // "<level / 10 + 1>.<level % 10>": level 1 reads "1.1", level 23 "3.3".
    static std::string GetDisplayLevel(int level);

private:
    bool Reached() const;

    int level_ = 0;
};

} // namespace brawler
