/*
 * Copies the scene manager's load progress to the bar and label each frame, and also on enabling,
 * so the overlay does not open with old values.
 */
#include "game/menu/LoadingOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneManager.h"

namespace brawler {

void LoadingOverlay::OnEnable() { Show(engine::SceneManager::LoadProgress()); }

void LoadingOverlay::Update() { Show(engine::SceneManager::LoadProgress()); }

void LoadingOverlay::Show(float progress) const {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    if (bar) bar->fillAmount = p;
    // Rounds to the nearest whole percent: 0.456 shows as 46%.
    if (label) label->SetText("LOADING " + std::to_string(int(std::lround(p * 100.0f))) + "%");
}

} // namespace brawler
