#pragma once
#include <cstdint>
#include <string>

#include "game/core/ValueWraper.h"

namespace brawler {

// The game-wide persisted values: coins, the sound switches, the level-map flag,
// the free wheel spin and the endless wave counter. Each run (engine::Process) has its
// own, made on first use, so no listener of an old run hears of a change.
class GameInfo {
    struct State;
    static State& S();

public:
    static constexpr float TIME_DIALOG = 1.8f;
    static constexpr const char* COIN_KEY = "COIN_KEY";
    static constexpr const char* SOUND_KEY = "SOUND_KEY";
    static constexpr const char* BG_SOUND_KEY = "BG_SOUND_KEY";

    // Within 0 and the largest std::int64_t; changed only through the Wallet.
    static ValueWraper<std::int64_t>& COIN();
    // Coins decided but not yet counted into COIN (COIN_OWED); changed only through
    // the Wallet.
    static ValueWraper<std::int64_t>& CoinsOwed();
    static ValueWraper<bool>& SoundOn();
    static ValueWraper<bool>& MusicBgOn();
    static ValueWraper<bool>& IsNew();
    static ValueWraper<int>& EndlessWave();
    static ValueWraper<bool>& CanSpin();
};

} // namespace brawler
