/*
 * Keeps the prize as one stored text, either the standby word or the stamp of its end. Active
 * looks only at whether the key exists, so the prize runs until OnNetworkTime deletes it.
 */
#include "game/services/NoAdsPass.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace brawler {
namespace {

const std::string kStandby = "Standby";

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

void StartFrom(const NetworkTime& now) {
    const NetworkTime end = now.PlusDays(NoAdsPass::DAYS);
    Store().SetString(NoAdsPass::KEY, std::to_string(end.Stamp()));
    engine::Log::Info("No advertisements until " + end.Text());
}

} // namespace

// A second grant overwrites the stored end rather than adding days to it.
void NoAdsPass::Grant(const std::optional<NetworkTime>& latest) {
    if (latest) StartFrom(*latest);
    else Store().SetString(KEY, kStandby);
}

bool NoAdsPass::Active() { return Store().HasKey(KEY); }

void NoAdsPass::OnNetworkTime(const NetworkTime& now) {
    if (!Store().HasKey(KEY)) return;
    const std::string end = Store().GetString(KEY, "");
    if (end == kStandby) {
        StartFrom(now);
        return;
    }
    long long stamp = 0;
    const auto [p, ec] = std::from_chars(end.data(), end.data() + end.size(), stamp);
    // The end moment itself already counts as over, and so does a text that is not wholly a
    // number.
    if (ec != std::errc() || p != end.data() + end.size() || now.Stamp() >= stamp) {
        Store().DeleteKey(KEY);
        engine::Log::Info("No-advertisements prize over");
    }
}

} // namespace brawler
