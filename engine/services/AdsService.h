#pragma once
#include <memory>
#include <optional>

#include "engine/core/Process.h"
#include "engine/services/AdsClient.h"
#include "engine/services/AdsOutcome.h"

namespace engine {

// The ad networks the game can ask for a client.
enum class AdNetwork { MobileAds };

// The mobile services kit's advertisement service: hands out the client of an ad
// network (the desktop provider unless another one was installed) and holds the
// outcome switch the desktop providers follow. Without an explicit outcome a run
// with a window waits for the player and a headless run plays every advertisement
// to its end.
class AdsService {
public:
    // Shared: a holder keeps its client working even after the service moved on to
    // another one (Install, Reset).
    static std::shared_ptr<AdsClient> GetClient(AdNetwork network = AdNetwork::MobileAds);
    // Replaces the client (a phone build's real one, or a test's); null goes back to
    // the desktop provider on the next GetClient.
    static void Install(std::shared_ptr<AdsClient> client);

    static void SetOutcome(AdsOutcome outcome);
    static AdsOutcome Outcome();
    // Whether an interstitial or rewarded advertisement covers the screen now.
    static bool AnyAdShowing();
    // Forgets the client (and so every loaded advertisement) and the outcome; the
    // overlays still open close without reporting.
    static void Reset();

private:
    struct State {
        std::shared_ptr<AdsClient> client_;
        std::optional<AdsOutcome> outcome_;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
