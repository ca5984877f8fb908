#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"

namespace brawler {

// The game's only sound service: a looping music source and a one-shot effects
// source, every clip of the game, and one operation per game sound. It follows the
// two persisted switches at once. The first one of a run stays; later copies remove
// themselves.
class SoundManager : public engine::Component {
    // What the class keeps for the whole run; its handles below name its members.
    struct State {
        engine::Ref<SoundManager> Instance;
    };

public:
    static constexpr engine::PerProcess<&State::Instance> Instance{};

    engine::Ref<engine::AudioSource> playOneShotAudio;
    engine::Ref<engine::AudioSource> backgroundAudio;
    std::vector<engine::ClipRef> enemyDeadClips;
    std::vector<engine::ClipRef> playerDeadClips;
    engine::ClipRef mainMenuBackgroundClip;
    engine::ClipRef spinBackgroundClip;
    engine::ClipRef fightEnemiesBackgroundClip;
    engine::ClipRef bossFightBackgroundClip;
    engine::ClipRef clickSound;
    std::vector<engine::ClipRef> bossDeadClips;
    float Volume = 1.0f;
    engine::ClipRef spinTachTach;
    engine::ClipRef luckyAgain;
    engine::ClipRef winSpin;
    engine::ClipRef winGame;
    engine::ClipRef loseGame;
    std::vector<engine::ClipRef> boss01AttackClips;
    std::vector<engine::ClipRef> boss02AttackClips;
    engine::ClipRef boss01AttackSpecialClip;
    engine::ClipRef boss02AttackSpecialClip;
    engine::ClipRef readyGoClip;
    engine::ClipRef boss01Appear;
    engine::ClipRef boss02Appear;
    engine::ClipRef boss2Hahah;
    engine::ClipRef waveTapCorrect;
    engine::ClipRef waveTapFail;
    engine::ClipRef waveQuickly;
    engine::ClipRef wave1Good;
    engine::ClipRef wave2Nice;
    engine::ClipRef wave3Impressive;

    void Awake() override;
    void OnDestroy() override;

    void PlayClickSound() const;
    void PlayOneShot(const engine::ClipRef& clip, float volume) const;
    void PlayEnemyDead() const;
    void PlayerDeadDie() const;
    void PlayPlayerDead() const;
    void PlayBossDead() const;
    void PlaySpinTachTachTach() const;
    void PlayLuckyAgain() const;
    void PlayWinSpin() const;
    void PlayWinGame() const;
    void PlayLoseGame() const;
    void PlayReadyGo() const;
    void PlayBoss01Attack() const;
    void PlayBoss02Attack() const;
    void PlayBoss01AttackSpecial() const;
    void PlayBoss02AttackSpecial() const;
    void PlayBoss01Appear() const;
    void PlayBoss02Appear() const;
    void PlayBoss2Hahah() const;
    void PlayPlayerWaveAttackCorrect() const;
    void PlayPlayerWaveAttackFail() const;
    void PlayWaveQuicklySound() const;
    void PlayWaveGoodSound(int i) const;

    void PlayMenuBackgroundMusic() const;
    void PlaySpinBackgroundMusic() const;
    void PlayEnemyBackgroundMusic() const;
    void PlayBossBackgroundMusic() const;

    // Fills every clip field from the game's audio files (the template does this).
    void LoadDefaultClips();

private:
    void PlayRandom(const std::vector<engine::ClipRef>& clips, float volume) const;
    void SwitchMusic(const engine::ClipRef& clip) const;
    void SoundOn_OnChanged(bool on);
    void MusicBgOn_OnChanged(bool on);
};

} // namespace brawler
