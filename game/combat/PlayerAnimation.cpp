/*
 * Picks and plays the crowd fighter's animations and turns the skeleton's blow event into a game
 * event and a sound. SetUp copies the weapon's records in and must come before PlayAttack, which
 * otherwise logs an error and returns 0. Each attack is chosen from what was played last,
 * remembered as a kind of record plus an index, not as a pointer. The blow comes back later
 * through State_Event, which is heard only after Start has subscribed.
 */
#include "game/combat/PlayerAnimation.h"

#include <exception>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/Player.h"
#include "game/core/RandomUtil.h"
#include "game/core/SoundManager.h"
#include "game/shop/WeaponInfo.h"
#include "game/shop/WeaponManager.h"

namespace brawler {

void PlayerAnimation::Awake() {
    // Taken this early too, so that an idle asked for before Start still plays.
    skeAni = gameObject().Get<engine::SkeletonAnimation>();
}

void PlayerAnimation::Start() {
    skeAni = gameObject().Get<engine::SkeletonAnimation>();
    if (!skeAni) return;
    skeAni->state.OnEvent.Add(this, &PlayerAnimation::State_Event);
    // Remembered so that OnDestroy removes the handler only if Start really added it.
    listening_ = true;
    skeAni->skeleton.SetBonesToSetupPose();
}

void PlayerAnimation::OnDestroy() {
    if (listening_ && skeAni) skeAni->state.OnEvent.Remove(this, &PlayerAnimation::State_Event);
}

const AttackInfo* PlayerAnimation::lastAttack() const {
    switch (lastRecord_) {
        case Record::None: return nullptr;
        // AttackInfos is public and may have been shortened since the index was stored, so the
        // index is checked before use.
        case Record::List: return lastIndex_ < AttackInfos.size() ? &AttackInfos[lastIndex_] : nullptr;
        case Record::Up: return &WeaponAnis.UpAttack;
        case Record::Down: return &WeaponAnis.DownAttack;
        case Record::Other: return &lastOther_;
    }
    return nullptr;
}

void PlayerAnimation::lastAttack(const AttackInfo* attack) {
    if (!attack) {
        lastRecord_ = Record::None;
        return;
    }
    for (std::size_t i = 0; i < AttackInfos.size(); ++i) {
        // Addresses are compared, not contents: two records with equal values still count as
        // different attacks.
        if (attack == &AttackInfos[i]) {
            lastRecord_ = Record::List;
            lastIndex_ = i;
            return;
        }
    }
    if (attack == &WeaponAnis.UpAttack) lastRecord_ = Record::Up;
    else if (attack == &WeaponAnis.DownAttack) lastRecord_ = Record::Down;
    else {
        lastOther_ = *attack;
        lastRecord_ = Record::Other;
    }
}

void PlayerAnimation::SetUp(const WeaponInfo& weapon) {
    // The record played last keeps its name through a change of weapon.
    if (const AttackInfo* last = lastAttack()) {
        // The copy must be taken before the assignments below. They overwrite the records in
        // place, and the remembered kind or index would then point at the new weapon's attack.
        lastOther_ = *last;
        lastRecord_ = Record::Other;
    }
    WeaponAnis = weapon.Animations;
    Idle = WeaponAnis.Idle;
    Deads = WeaponAnis.Deads;
    AttackInfos = WeaponAnis.Attacks;
    if (skeAni && !weapon.Attachment.empty()) skeAni->skeleton.SetAttachment("weapon", weapon.Attachment);
}

void PlayerAnimation::PlayIdle() {
    if (!skeAni || !skeAni->HasState()) return;
    skeAni->state.SetAnimation(Idle, true);
}

// Draws again until the index differs from the last one: with three records and 1 played last,
// only 0 or 2 can come out. After an up, down or outside record there is no index to avoid. The
// list must not be empty, which PlayAttack checks first.
std::size_t PlayerAnimation::DrawIndexOtherThanLast() const {
    const int count = int(AttackInfos.size());
    std::size_t index = std::size_t(engine::Random::Range(0, count));
    // With a single record there is nothing else to draw: it may repeat.
    if (count < 2 || lastRecord_ != Record::List) return index;
    while (index == lastIndex_) index = std::size_t(engine::Random::Range(0, count));
    return index;
}

const AttackInfo& PlayerAnimation::ChooseAttack() {
    const AttackInfo* last = lastAttack();
    // The match is by animation name, so an up attack drawn from the list, or kept from an earlier
    // weapon, is answered by the down attack too.
    if (last && last->Animation == WeaponAnis.UpAttack.Animation) {
        lastRecord_ = Record::Down;
        return WeaponAnis.DownAttack;
    }
    lastIndex_ = DrawIndexOtherThanLast();
    lastRecord_ = Record::List;
    return AttackInfos[lastIndex_];
}

float PlayerAnimation::PlayAttack(int side) {
    LookAtSide(side);
    if (AttackInfos.empty()) {
        engine::Log::Error("PlayerAnimation has no attacks; SetUp was not given a weapon");
        return 0.0f;
    }
    const AttackInfo& attack = ChooseAttack();
    if (skeAni && skeAni->HasState()) {
        engine::AnimationState& state = skeAni->state;
        state.ClearTrack();
        engine::Log::Info(attack.Animation);
        state.SetAnimation(attack.Animation, false);
        // Idle is queued behind the strike, which does not loop, so the fighter returns to idle
        // without another call.
        state.AddAnimation(Idle, true, 0.0f);
    }
    // The distance is returned even when no skeleton could play the attack, as the dash depends on
    // it.
    return attack.Distance;
}

void PlayerAnimation::PlayDead(int side) {
    LookAtSide(side);
    // The fighter has already turned to the side here, even if there is no death animation to
    // play.
    if (!skeAni || !skeAni->HasState() || Deads.empty()) return;
    if (engine::TrackEntry* entry = skeAni->state.SetAnimation(RandomUtil::GetARandomFromList(Deads), false))
        entry->timeScale = 1.0f;
}

void PlayerAnimation::LookAtSide(int side) {
    if (skeAni) skeAni->skeleton.flipX = side == 1;
}

void PlayerAnimation::State_Event(const std::string& eventName) {
    if (eventName != AttackEventName) return;
    // In a duel the duel fighter drives this skeleton and sounds its own blows; the
    // crowd fighter is switched off then and must not sound each blow a second time.
    const Player* crowdFighter = gameObject().Get<Player>();
    if (crowdFighter && !crowdFighter->enabled()) return;
    // Raised before the weapon is looked up, so listeners hear of the blow even when no sound can
    // be found for it.
    OnAttackComplete.Invoke();
    const WeaponManager* weapons = WeaponManager::Instance();
    if (!weapons) return;
    engine::ClipRef clip;
    try {
        clip = weapons->CurrentWeapon().GetSound();
    } catch (const std::exception& e) {
        // A failed weapon lookup costs only the sound; the exception does not escape into the
        // animation's event call.
        engine::Log::Error(e.what());
        return;
    }
    engine::Log::Info("Attack with sound: " + (clip ? clip->name : std::string()));
    const SoundManager* sound = SoundManager::Instance.Get();
    if (sound && sound->playOneShotAudio && clip) sound->playOneShotAudio->PlayOneShot(clip, 1.0f);
}

} // namespace brawler
