#include "game/menu/SpinController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameInfo.h"
#include "game/core/SceneGate.h"
#include "game/core/SceneNames.h"
#include "game/core/SoundManager.h"
#include "game/menu/DayChecker.h"
#include "game/menu/SpinGiftDialog.h"
#include "game/menu/SpinItem.h"
#include "game/menu/TimeManager.h"
#include "game/services/NoAdsPass.h"

namespace brawler {
namespace {

const SoundManager* Sound() { return SoundManager::Instance.Get(); }

std::optional<NetworkTime> LatestNetworkTime() {
    const TimeManager* clock = TimeManager::sharedInstance.Get();
    return clock ? clock->Latest() : std::nullopt;
}

} // namespace

bool SpinController::CanSpin() { return GameInfo::CanSpin().Value(); }
void SpinController::CanSpin(bool on) { GameInfo::CanSpin().Value(on); }

void SpinController::Awake() {
    // The day's stamp and the spin it brings in one transaction: of two copies of the
    // game opening the wheel at once on a new day, one sees the new day.
    engine::SettingsStore::Current().Transact([] {
        if (DayChecker::ApplicationStartAtNewDay()) GameInfo::CanSpin().Store(true);
        return true;
    });
    if (CanSpin()) SetSpin();
    else ShowLook(CantSpinSprite, "TOMORROW");
    if (spinButton) spinButton->onClick.Add(this, &SpinController::OnSpinClick);
}

void SpinController::Start() {
    if (const SoundManager* sound = Sound()) sound->PlaySpinBackgroundMusic();
}

void SpinController::OnDestroy() {
    if (spinButton) spinButton->onClick.Remove(this, &SpinController::OnSpinClick);
}

void SpinController::OnSpinClick() {
    if (CanSpin()) Spin();
}

void SpinController::Spin() {
    if (IsRotating || !CanSpin() || wheelItems.empty() || !wheelTransform) return;
    if (const SoundManager* sound = Sound()) sound->PlaySpinTachTachTach();
    engine::Log::Info("SPPPPPPPPPPPPPPP");
    const int index = GetRandomItemIndex();
    const SpinItem* picked = wheelItems[std::size_t(index)].Get();
    const SpinItemType prize = picked ? picked->Type : SpinItemType::Lucky;
    // The spin is spent and its prize owed in one step: leaving during the spin gives
    // neither the spin back nor loses the prize. Whether the spin is still there is
    // read in that step: another copy of the game on the same save may have spent it.
    auto spend = [prize] {
        if (!CanSpin()) return false;
        GameInfo::CanSpin().Store(false);
        if (prize == SpinItemType::NoAds3Day) NoAdsPass::Grant(LatestNetworkTime());
        return true;
    };
    const bool spent = spinGiftDialog ? spinGiftDialog->Promise(prize, spend)
                                      : engine::SettingsStore::Current().Transact(spend);
    if (!spent) {
        SetCantSpin();
        return;
    }
    currentIndex = index;
    IsRotating = true;
    wheelTransform->transform().localRotation = 0.0f;
    const float duration = engine::Random::Range(DurationMin, DurationMax);
    const int rounds = engine::Random::Range(RoundMin, RoundMax);
    engine::Log::Info("Current Index: " + std::to_string(currentIndex));
    const float theta = picked ? SectorAngle(*picked) : 0.0f;
    const engine::Ref<SpinController> self(this);
    engine::Tweens::Rotate(*wheelTransform, float(rounds) * 360.0f - theta, duration)
        .SetRelative()
        .SetTarget(*this)
        .OnComplete([self] {
            if (self) self->OnRotateComplete();
        });
}

float SpinController::SectorAngle(const SpinItem& item) const {
    // fmod keeps the sign of its input, so a sector at -90 comes out as -90 and is lifted to 270.
    const float angle = std::fmod(item.transform().localRotation, 360.0f);
    return angle < 0.0f ? angle + 360.0f : angle;
}

void SpinController::OnRotateComplete() {
    IsRotating = false;
    const SpinItem* picked = wheelItems[std::size_t(currentIndex)].Get();
    if (const SoundManager* sound = Sound()) {
        if (picked && picked->Type == SpinItemType::Lucky) sound->PlayLuckyAgain();
        else sound->PlayWinSpin();
    }
    if (spinGiftDialog && picked) spinGiftDialog->Show(*picked);
    if (picked) engine::Log::Info("spin: " + picked->gameObject().Name());
    // The flag was already cleared when the spin began; the button turns grey here, once the wheel
    // has stopped.
    SetCantSpin();
}

// The no-advertisements prize is avoided: up to ten draws, the tenth kept whatever it is.
int SpinController::GetRandomItemIndex() const {
    const int count = int(wheelItems.size());
    int index = engine::Random::Range(0, count);
    // One draw above and at most nine here. An empty slot ends the redraws and is kept, which Spin
    // allows for.
    for (int draw = 1; draw < 10; ++draw) {
        const SpinItem* item = wheelItems[std::size_t(index)].Get();
        if (!item || item->Type != SpinItemType::NoAds3Day) break;
        index = engine::Random::Range(0, count);
    }
    return index;
}

void SpinController::SetSpin() {
    // Sets the stored flag as well as the look, so calling this gives the player a spin.
    CanSpin(true);
    ShowLook(CanSpinSprite, "SPIN");
}

void SpinController::SetCantSpin() {
    CanSpin(false);
    ShowLook(CantSpinSprite, "TOMORROW");
}

void SpinController::SetRewardSpin() {
    if (!CanSpin()) ShowLook(VideoSpinSprite, "SPIN");
}

void SpinController::Back() { SceneGate::Load(SceneNames::kMainMenu); }

void SpinController::ShowLook(const std::string& sprite, const std::string& caption) {
    if (!spinButton) return;
    if (auto* face = spinButton->gameObject().Get<engine::Image>()) face->SetSprite(sprite);
    if (!spinLabel) return;
    // The long caption of a spent spin takes a smaller size to stay on the button.
    if (captionSize_ <= 0.0f) captionSize_ = spinLabel->style.size;
    spinLabel->SetText(caption);
    spinLabel->style.size = caption.size() > 5 ? captionSize_ * 0.62f : captionSize_;
}

} // namespace brawler
