#include "game/scenes/AutoPlayer.h"

#include "engine/core/InputRandom.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/combat/EnemyBase.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/GameManager.h"
#include "game/combat/Player.h"
#include "game/boss/WaveButton.h"
#include "game/boss/WaveUI.h"

namespace brawler {
namespace {
// Taps land in the lower half of the street, away from every button.
constexpr float kTapY = 520.0f;
// A human needs a moment between arrows.
constexpr double kArrowPace = 0.25;
// The enemy must be this far inside the reach so that the tap is not a miss.
constexpr float kReachMargin = 0.15f;
} // namespace

void AutoPlayer::SetMode(const std::string& mode) {
    if (mode == "good") S().mode_ = Mode::Good;
    else if (mode == "idle") S().mode_ = Mode::Idle;
    else if (mode == "mash") S().mode_ = Mode::Mash;
    else if (mode == "keys") S().mode_ = Mode::Keys;
    else S().mode_ = Mode::Off;
    // Paces are measured on the game clock of the run now starting.
    S().nextDuelTap_ = 0.0;
    S().nextMash_ = 0.0;
}

void AutoPlayer::Tap(int side) {
    if (S().mode_ == Mode::Keys) {
        // A key pressed and let go within the frame, as a quick keyboard player does.
        const engine::Key key = side < 0 ? engine::Key::Left : engine::Key::Right;
        engine::Input::FeedKeyDown(key);
        engine::Input::FeedKeyUp(key);
        return;
    }
    const float half = float(engine::Input::ScreenWidth() / 2);
    const engine::Vec2 p{side < 0 ? half * 0.5f : half * 1.5f, kTapY};
    engine::Input::FeedPointerMove(p);
    engine::Input::FeedTap(p);
}

void AutoPlayer::Feed() {
    switch (S().mode_) {
        case Mode::Off:
        case Mode::Idle: return;
        case Mode::Mash:
            if (engine::Time::UnscaledNow() >= S().nextMash_) {
                S().nextMash_ = engine::Time::UnscaledNow() + engine::InputRandom::Range(0.08f, 0.35f);
                Tap(engine::InputRandom::Value() < 0.5f ? -1 : 1);
            }
            return;
        case Mode::Good:
        case Mode::Keys:
            if (Player::Instance && Player::Instance->enabled()) PlayCrowd();
            else PlayDuel();
            return;
    }
}

void AutoPlayer::PlayCrowd() {
    Player& player = *Player::Instance;
    if (GameManager::Instance && !GameManager::Instance->IsGameStarted) return;
    if (!EnemyManager::Instance || player.state != PlayerState::Idle || !player.inputQueue.empty()) return;
    int bestSide = 0;
    float best = player.AttackRange() - kReachMargin;
    // Nothing moves while the player looks: the hip is worked out once.
    const float hipX = player.Position().x;
    for (int side : {-1, 1}) {
        const EnemyBase* front = EnemyManager::Instance->GetFrontEnemy(side, hipX);
        if (!front) continue;
        const float d = EnemyManager::DistanceToPlayer(*front, hipX);
        if (d < best) {
            best = d;
            bestSide = side;
        }
    }
    if (bestSide != 0) Tap(bestSide);
}

void AutoPlayer::PlayDuel() {
    // Looked up again only once the scene that held it has gone.
    if (!S().duelBar_) S().duelBar_ = engine::World::Current().FindObjectOfType<WaveUI>();
    const WaveUI* bar = S().duelBar_.Get();
    if (!bar || !bar->isRunning) {
        // The first arrow of a fresh row waits for a human's reaction time too.
        S().nextDuelTap_ = engine::Time::UnscaledNow() + kArrowPace;
        return;
    }
    if (engine::Time::UnscaledNow() < S().nextDuelTap_) return;
    if (bar->inputCount < 0 || bar->inputCount >= int(bar->waveButtons.size())) return;
    const auto& arrow = bar->waveButtons[std::size_t(bar->inputCount)];
    if (!arrow) return;
    Tap(arrow->Side);
    S().nextDuelTap_ = engine::Time::UnscaledNow() + kArrowPace;
}

} // namespace brawler
