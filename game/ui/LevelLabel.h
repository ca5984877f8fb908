#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brawler {

// The top bar's name of the level being played: "LEVEL 12", or "BOSS 2" on the
// tenth level of each page. Follows LevelManager.ChoiceLevel, which the level map
// sets after the scene has started.
class LevelLabel : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static std::string TextFor(int level);

private:
    void Show(int level);
};

} // namespace brawler
