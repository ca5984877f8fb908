#include "game/core/GameInfo.h"

#include <limits>

namespace brawler {

ValueWraper<std::int64_t>& GameInfo::COIN() {
    static ValueWraper<std::int64_t> v(COIN_KEY, 0, 0, std::numeric_limits<std::int64_t>::max());
    return v;
}
ValueWraper<bool>& GameInfo::SoundOn() {
    static ValueWraper<bool> v(SOUND_KEY, true);
    return v;
}
ValueWraper<bool>& GameInfo::MusicBgOn() {
    static ValueWraper<bool> v(BG_SOUND_KEY, true);
    return v;
}
ValueWraper<bool>& GameInfo::IsNew() {
    static ValueWraper<bool> v("IsNew", true);
    return v;
}
ValueWraper<int>& GameInfo::EndlessWave() {
    // Far beyond any run a player survives, and small enough that a wave's crowd
    // (about a third of its number in enemies) and its payout stay sane.
    constexpr int kLastEndlessWave = 999;
    static ValueWraper<int> v("EndlessWave", 0, 0, kLastEndlessWave);
    return v;
}
ValueWraper<bool>& GameInfo::CanSpin() {
    static ValueWraper<bool> v("CanSpin", false);
    return v;
}

} // namespace brawler
