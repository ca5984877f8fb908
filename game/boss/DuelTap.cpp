/*
 * Turns pointer and key presses into the sides -1 and 1 that the arrow row compares with its
 * arrows. It keeps no state between frames.
 */
#include "game/boss/DuelTap.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/combat/InputManager.h"

namespace brawler {

std::optional<int> DuelTap::Read() {
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began && engine::Input::IsOverUI(touch.position)) {
            engine::Log::Info("Touched the UI");
            return std::nullopt;
        }
    }
    if (!engine::Input::PointerDown() || engine::Input::IsPointerOverUI()) return std::nullopt;
    // Whole pixels against integer half of the width: the middle pixel counts as right.
    const int x = int(std::floor(engine::Input::PointerPosition().x));
    // A width of 1081 halves to 540, so pixel 539 is left and pixel 540 is right.
    return x < engine::Input::ScreenWidth() / 2 ? -1 : 1;
}

// Empty when no strike key went down; both keys in one frame give -1, then 1.
std::vector<int> DuelTap::KeySides() {
    std::vector<int> sides;
    if (InputManager::LeftKeyDown()) sides.push_back(-1);
    if (InputManager::RightKeyDown()) sides.push_back(1);
    return sides;
}

} // namespace brawler
