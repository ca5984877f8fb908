/*
 * Answers initialisation after a short delay and supplies the load times of the desktop
 * advertisements. Callers that ask during start-up gather in waiting_ and are answered together by
 * FinishInitialize; later ones are answered at once.
 */
#include "engine/services/DesktopAdsClient.h"

#include <cstdint>

#include "engine/core/Process.h"
#include "engine/core/Ref.h"
#include "engine/services/AdsScheduler.h"

namespace engine {

struct DesktopAdsClient::State {
    std::uint32_t loadSequence = 0x2545F491U;
};

DesktopAdsClient::State& DesktopAdsClient::S() { return Process::Current().Get<State>(); }

void DesktopAdsClient::Initialize(InitCallback done) {
    if (initialized_) {
        if (done) done(AdsResult::Success());
        return;
    }
    waiting_.push_back(std::move(done));
    if (waiting_.size() > 1) return; // one start-up answers everyone who asked
    // The Ref is tested when the delay ends, as the client may be gone by then.
    Ref<DesktopAdsClient> self(this);
    AdsScheduler::After(kInitSeconds, [self] {
        if (self) self->FinishInitialize();
    });
}

void DesktopAdsClient::FinishInitialize() {
    initialized_ = true;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting)
        if (done) done(AdsResult::Success());
}

float DesktopAdsClient::NextLoadSeconds() {
    // A small linear congruential sequence: deterministic and independent of
    // engine::Random, whose draws belong to the game.
    std::uint32_t& state = S().loadSequence;
    // Unsigned arithmetic wraps at 32 bits; the top 24 become the fraction. A state of 0x80000000
    // gives 0.5, so 0.75 seconds.
    state = state * 1664525U + 1013904223U;
    const float unit = float(state >> 8) / float(1U << 24);
    return kLoadSecondsMin + (kLoadSecondsMax - kLoadSecondsMin) * unit;
}

} // namespace engine
