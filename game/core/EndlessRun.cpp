#include "game/core/EndlessRun.h"

#include "engine/store/SettingsStore.h"
#include "game/core/GameInfo.h"

namespace brawler {

int EndlessRun::Wave() {
    if (!S().wave) S().wave = GameInfo::EndlessWave().Value();
    return *S().wave;
}

void EndlessRun::Wave(int wave) {
    // The run moves on even when the store cannot be written. Read back in the same
    // transaction, it holds the wave as stored, bounds applied, and not what another
    // copy writes after.
    S().wave = wave;
    engine::SettingsStore::Current().Transact([wave] {
        GameInfo::EndlessWave().Store(wave);
        S().wave = GameInfo::EndlessWave().Value();
        return true;
    });
}

} // namespace brawler
