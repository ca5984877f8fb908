#pragma once
#include <optional>
#include <string>

#include "game/services/NetworkTime.h"

namespace brawler {

// The wheel's no-advertisements prize: three days without interstitials and banner,
// measured on the network time, never on the device clock. Granted while no network
// time is known, it waits as "Standby" (and counts as running) until the next answer
// sets its end. Once an answer shows the end has passed, it is removed.
class NoAdsPass {
public:
    static constexpr const char* KEY = "NoAdsUntil";
    static constexpr int DAYS = 3;

    // latest is the network time known now (the time source's latest answer), if any.
    static void Grant(const std::optional<NetworkTime>& latest);
    static bool Active();
    // Called with every good answer of the time service.
    static void OnNetworkTime(const NetworkTime& now);
};

} // namespace brawler
