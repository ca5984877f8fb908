/*
 * Polls the pointer once a frame and sends a left or right tap through OnTapClicked, which Player
 * listens to. Strike keys take another path: Player asks for them itself through the two static
 * key methods.
 */
#include "game/combat/InputManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/combat/GameManager.h"

namespace brawler {

int InputManager::SideOf(float x, int screenWidth) {
    // Integer division drops the odd pixel: a width of 1281 gives 640, so x = 640 is already
    // right.
    const int half = screenWidth / 2;
    return x < float(half) ? -1 : 1;
}

// A paused fight (time scale 0) hears no strike keys: they would strike on resume.
bool InputManager::LeftKeyDown() {
    if (engine::Time::TimeScale() <= 0.0f) return false;
    return engine::Input::KeyDown(engine::Key::Left) || engine::Input::KeyDown(engine::Key::A);
}

bool InputManager::RightKeyDown() {
    if (engine::Time::TimeScale() <= 0.0f) return false;
    return engine::Input::KeyDown(engine::Key::Right) || engine::Input::KeyDown(engine::Key::D);
}

void InputManager::Update() {
    using engine::Input;
    if (Input::TouchCount() > 0) {
        const engine::Touch& touch = Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began && Input::IsOverUI(touch.position)) {
            engine::Log::Info("Touched the UI");
            return;
        }
    }
    if (Input::IsPointerOverUI()) return;
    // With no GameManager in the scene taps still pass; only one that has not started the game
    // blocks them.
    if (const GameManager* game = GameManager::Instance.Get(); game && !game->IsGameStarted) return;
    if (!Input::PointerDown()) return;
    OnTapClicked.Invoke(SideOf(Input::PointerPosition().x, Input::ScreenWidth()));
}

} // namespace brawler
