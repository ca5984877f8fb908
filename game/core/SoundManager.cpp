/*
 * Plays the game's effects and music through two audio sources, each muted by its own persisted
 * switch. Awake claims the shared instance, applies the stored switches and subscribes to their
 * changes. Effects go through PlayOneShot, directly or after a random pick, while music goes
 * through SwitchMusic, which replaces the looping clip. The clip fields have to be filled before a
 * sound is asked for, because an empty one is skipped silently.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameInfo.h"
#include "game/core/RandomUtil.h"

namespace brawler {

void SoundManager::Awake() {
    if (Instance && Instance.Get() != this) {
        // The first sound service of the run stays; a scene's own copy goes.
        gameObject().world().Destroy(gameObject());
        // Leaving here keeps a surplus copy from replacing the instance or subscribing to the
        // switches.
        return;
    }
    Instance = this;
    if (playOneShotAudio) {
        // Volume is applied once, and to the effects source only; the music source keeps its own
        // setting.
        playOneShotAudio->SetVolume(Volume);
        playOneShotAudio->loop = false;
    }
    if (backgroundAudio) backgroundAudio->loop = true;
    // These subscriptions live as long as the run, like the service itself.
    GameInfo::SoundOn().OnChanged.Add(this, &SoundManager::SoundOn_OnChanged);
    // The change event fires on later changes only, so the stored value is applied by hand.
    // Without this call, sound saved as off would be heard until the switch was next touched.
    SoundOn_OnChanged(GameInfo::SoundOn().Value());
    GameInfo::MusicBgOn().OnChanged.Add(this, &SoundManager::MusicBgOn_OnChanged);
    MusicBgOn_OnChanged(GameInfo::MusicBgOn().Value());
    gameObject().SetPersistent(true);
}

void SoundManager::OnDestroy() {
    GameInfo::SoundOn().OnChanged.Remove(this, &SoundManager::SoundOn_OnChanged);
    GameInfo::MusicBgOn().OnChanged.Remove(this, &SoundManager::MusicBgOn_OnChanged);
}

// The switch means audible and the source wants muted, hence the negation. Only effects are
// affected; music has its own handler below.
void SoundManager::SoundOn_OnChanged(bool on) {
    if (playOneShotAudio) playOneShotAudio->SetMute(!on);
}

void SoundManager::MusicBgOn_OnChanged(bool on) {
    if (backgroundAudio) backgroundAudio->SetMute(!on);
}

// The common end of every effect. A missing source or an unfilled clip means silence rather than
// an error, so callers need no checks of their own.
void SoundManager::PlayOneShot(const engine::ClipRef& clip, float volume) const {
    if (playOneShotAudio && clip) playOneShotAudio->PlayOneShot(clip, volume);
}

// The empty check has to come before the pick, which requires at least one entry.
void SoundManager::PlayRandom(const std::vector<engine::ClipRef>& clips, float volume) const {
    if (!clips.empty()) PlayOneShot(RandomUtil::GetARandomFromList(clips), volume);
}

// A missing clip leaves the present music playing instead of stopping it.
void SoundManager::SwitchMusic(const engine::ClipRef& clip) const {
    if (!backgroundAudio || !clip) return;
    // Re-entering a scene keeps its music going instead of restarting it.
    if (backgroundAudio->CurrentClip() == clip) return;
    // The clip is assigned before Play so that the source starts the new track.
    backgroundAudio->clip = clip;
    backgroundAudio->Play();
}

void SoundManager::PlayClickSound() const { PlayOneShot(clickSound, 1); }
// Ordinary enemy and player deaths play at 0.8, below the full volume of the other effects.
void SoundManager::PlayEnemyDead() const { PlayRandom(enemyDeadClips, 0.8f); }
void SoundManager::PlayerDeadDie() const { PlayRandom(playerDeadClips, 0.8f); }
// Another name for PlayerDeadDie, so a change there reaches callers of both.
void SoundManager::PlayPlayerDead() const { PlayerDeadDie(); }
void SoundManager::PlayBossDead() const { PlayRandom(bossDeadClips, 1); }
void SoundManager::PlaySpinTachTachTach() const { PlayOneShot(spinTachTach, 1); }
void SoundManager::PlayLuckyAgain() const { PlayOneShot(luckyAgain, 1); }
void SoundManager::PlayWinSpin() const { PlayOneShot(winSpin, 1); }
void SoundManager::PlayWinGame() const { PlayOneShot(winGame, 1); }
void SoundManager::PlayLoseGame() const { PlayOneShot(loseGame, 1); }
void SoundManager::PlayReadyGo() const { PlayOneShot(readyGoClip, 1); }
void SoundManager::PlayBoss01Attack() const { PlayRandom(boss01AttackClips, 1); }
void SoundManager::PlayBoss02Attack() const { PlayRandom(boss02AttackClips, 1); }
void SoundManager::PlayBoss01AttackSpecial() const { PlayOneShot(boss01AttackSpecialClip, 1); }
void SoundManager::PlayBoss02AttackSpecial() const { PlayOneShot(boss02AttackSpecialClip, 1); }
void SoundManager::PlayBoss01Appear() const { PlayOneShot(boss01Appear, 1); }
void SoundManager::PlayBoss02Appear() const { PlayOneShot(boss02Appear, 1); }
void SoundManager::PlayBoss2Hahah() const { PlayOneShot(boss2Hahah, 1); }
void SoundManager::PlayPlayerWaveAttackCorrect() const { PlayOneShot(waveTapCorrect, 1); }
void SoundManager::PlayPlayerWaveAttackFail() const { PlayOneShot(waveTapFail, 1); }
void SoundManager::PlayWaveQuicklySound() const { PlayOneShot(waveQuickly, 1); }

// Only 1 to 3 have a clip; 0, 4 or any other number plays nothing.
void SoundManager::PlayWaveGoodSound(int i) const {
    switch (i) {
        case 1: PlayOneShot(wave1Good, 1); break;
        case 2: PlayOneShot(wave2Nice, 1); break;
        case 3: PlayOneShot(wave3Impressive, 1); break;
        default: break;
    }
}

// These four may be called on every scene entry, since asking for the track already set changes
// nothing.
void SoundManager::PlayMenuBackgroundMusic() const { SwitchMusic(mainMenuBackgroundClip); }
void SoundManager::PlaySpinBackgroundMusic() const { SwitchMusic(spinBackgroundClip); }
void SoundManager::PlayEnemyBackgroundMusic() const { SwitchMusic(fightEnemiesBackgroundClip); }
void SoundManager::PlayBossBackgroundMusic() const { SwitchMusic(bossFightBackgroundClip); }

// Clips are found by name, so a renamed audio file needs the same change here. The order inside a
// list has no meaning, as one entry is drawn at random. Adding a name to a list is enough to bring
// another variant into play.
void SoundManager::LoadDefaultClips() {
    auto& lib = engine::ClipLibrary::Shared();
    enemyDeadClips = lib.GetAll({"enemy_dead_1", "enemy_dead_2", "enemy_dead_3"});
    playerDeadClips = lib.GetAll({"player_dead_1", "player_dead_2"});
    mainMenuBackgroundClip = lib.Get("music_menu");
    spinBackgroundClip = lib.Get("music_spin");
    fightEnemiesBackgroundClip = lib.Get("music_fight");
    bossFightBackgroundClip = lib.Get("music_boss");
    clickSound = lib.Get("click");
    bossDeadClips = lib.GetAll({"boss_dead_1", "boss_dead_2"});
    spinTachTach = lib.Get("spin_tach");
    luckyAgain = lib.Get("lucky_again");
    winSpin = lib.Get("win_spin");
    winGame = lib.Get("win_game");
    loseGame = lib.Get("lose_game");
    boss01AttackClips = lib.GetAll({"boss01_attack_1", "boss01_attack_2"});
    boss02AttackClips = lib.GetAll({"boss02_attack_1", "boss02_attack_2"});
    // The special attacks are single clips stored under "finisher" names, apart from the random
    // attack lists above.
    boss01AttackSpecialClip = lib.Get("boss01_attack_finisher");
    boss02AttackSpecialClip = lib.Get("boss02_attack_finisher");
    readyGoClip = lib.Get("ready_go");
    boss01Appear = lib.Get("boss01_appear");
    boss02Appear = lib.Get("boss02_appear");
    boss2Hahah = lib.Get("boss2_hahah");
    waveTapCorrect = lib.Get("wave_tap_correct");
    waveTapFail = lib.Get("wave_tap_fail");
    waveQuickly = lib.Get("wave_quickly");
    wave1Good = lib.Get("wave1_good");
    wave2Nice = lib.Get("wave2_nice");
    wave3Impressive = lib.Get("wave3_impressive");
}

} // namespace brawler
