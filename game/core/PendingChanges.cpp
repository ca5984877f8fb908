#include "game/core/PendingChanges.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/core/Log.h"
#include "game/core/GameInfo.h"
#include "game/core/PendingJournal.h"
#include "game/core/Wallet.h"

namespace brawler {

void PendingChanges::UseJournal(const std::string& path) {
    State& s = S();
    s.journal = path;
    if (path.empty()) return;
    for (PendingChange& change : PendingJournal::Read(path)) {
        engine::Log::Info("A change of " + std::to_string(change.coins) + " coins from an earlier run is pending (" +
                          change.key + ")");
        s.changes.push_back(std::move(change));
    }
    Journal();
}

void PendingChanges::Add(PendingChange change) {
    if (change.key.empty()) change.key = FreshKey();
    engine::Log::Warning("The save is busy in another program: " + std::to_string(change.coins) +
                         " coins are pending and will be saved as soon as it is free");
    S().changes.push_back(std::move(change));
    Journal();
    // The counter takes up its "pending" mark.
    GameInfo::COIN().OnChanged.Invoke(Wallet::Balance());
}

void PendingChanges::SettleOwedLater() { S().settleOwed = true; }

bool PendingChanges::Retry(int waitMs) {
    State& s = S();
    const std::size_t before = s.changes.size();
    while (!s.changes.empty()) {
        // Out of the queue while it is written, so that the balance announced with
        // it no longer counts it as pending.
        PendingChange change = std::move(s.changes.front());
        s.changes.erase(s.changes.begin());
        if (Wallet::Apply(change, waitMs) != engine::SettingsStore::Outcome::Committed) {
            s.changes.insert(s.changes.begin(), std::move(change));
            break;
        }
    }
    if (s.changes.size() != before) {
        Journal();
        if (s.changes.empty()) engine::Log::Info("Every pending change is saved");
    }
    if (s.changes.empty() && s.settleOwed) s.settleOwed = !Wallet::TrySettleOwed(waitMs);
    return !Any();
}

bool PendingChanges::Any() { return !S().changes.empty() || S().settleOwed; }

std::size_t PendingChanges::Count() { return S().changes.size(); }

std::int64_t PendingChanges::Coins() {
    std::int64_t coins = 0;
    for (const PendingChange& change : S().changes) coins += std::min(change.coins, INT64_MAX - coins);
    return coins;
}

std::string PendingChanges::FreshKey() {
    // Not the game's seeded generator: a key must differ between runs of one seed.
    std::random_device device;
    const unsigned long long high = device();
    const unsigned long long low = device();
    char text[40];
    std::snprintf(text, sizeof text, "Pending/%08llx%08llx", high & 0xFFFFFFFFull, low & 0xFFFFFFFFull);
    return text;
}

void PendingChanges::Journal() {
    const State& s = S();
    if (s.journal.empty()) return;
    // Another copy of the game on the same save may have journaled changes of its
    // own: they stay until one of the copies has written them.
    std::vector<PendingChange> kept = s.changes;
    for (PendingChange& other : PendingJournal::Read(s.journal)) {
        const bool ours = std::any_of(kept.begin(), kept.end(), [&](const PendingChange& c) { return c.key == other.key; });
        if (!ours && !Wallet::Used(other.key)) kept.push_back(std::move(other));
    }
    PendingJournal::Write(s.journal, kept);
}

} // namespace brawler
