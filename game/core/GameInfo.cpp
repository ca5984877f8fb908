#include "game/core/GameInfo.h"

#include <limits>

#include "engine/core/Process.h"

namespace brawler {
namespace {

constexpr std::int64_t kMostCoins = std::numeric_limits<std::int64_t>::max();
// Far beyond any run a player survives, and small enough that a wave's crowd (about
// a third of its number in enemies) and its payout stay sane.
constexpr int kLastEndlessWave = 999;

} // namespace

struct GameInfo::State {
    ValueWraper<std::int64_t> coin{COIN_KEY, 0, 0, kMostCoins};
    ValueWraper<std::int64_t> coinsOwed{"COIN_OWED", 0, 0, kMostCoins};
    ValueWraper<bool> soundOn{SOUND_KEY, true};
    ValueWraper<bool> musicBgOn{BG_SOUND_KEY, true};
    ValueWraper<bool> isNew{"IsNew", true};
    ValueWraper<int> endlessWave{"EndlessWave", 0, 0, kLastEndlessWave};
    ValueWraper<bool> canSpin{"CanSpin", false};
};

GameInfo::State& GameInfo::S() { return engine::Process::Current().Get<State>(); }

ValueWraper<std::int64_t>& GameInfo::COIN() { return S().coin; }
ValueWraper<std::int64_t>& GameInfo::CoinsOwed() { return S().coinsOwed; }
ValueWraper<bool>& GameInfo::SoundOn() { return S().soundOn; }
ValueWraper<bool>& GameInfo::MusicBgOn() { return S().musicBgOn; }
ValueWraper<bool>& GameInfo::IsNew() { return S().isNew; }
ValueWraper<int>& GameInfo::EndlessWave() { return S().endlessWave; }
ValueWraper<bool>& GameInfo::CanSpin() { return S().canSpin; }

} // namespace brawler
