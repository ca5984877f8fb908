#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brawler {

// The loading overlay's bar and percentage: follows the background scene load.
class LoadingOverlay : public engine::Component {
public:
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Text> label;

    void OnEnable() override;
    void Update() override;

private:
    void Show(float progress) const;
};

} // namespace brawler
