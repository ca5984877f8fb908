#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace brawler {

// Keeps the top bar's elements above the screen until a game begins, then slides
// them down into place. The bar starts hidden; on a keyboard the up and down arrows
// slide it out and back in.
class TopUIDrop : public engine::Component {
public:
    float moveDistance = 130.0f;
    float moveInTime = 0.5f;
    engine::Ease moveInEase = engine::Ease::InOutSine;
    float moveOutTime = 0.5f;
    engine::Ease moveOutEase = engine::Ease::InOutSine;
    std::vector<engine::Ref<engine::GameObject>> tranforms;
    std::vector<engine::Vec2> hidePositiones;
    std::vector<engine::Vec2> showPositiones;

    void Awake() override;
    void Update() override;
    void Show();
    void Hide();

private:
    void MoveAll(const std::vector<engine::Vec2>& targets, float time, engine::Ease ease);

    std::vector<engine::Tween> moves_;
};

} // namespace brawler
