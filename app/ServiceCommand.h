#pragma once
#include <ostream>
#include <string>

#include "app/Options.h"

namespace brawler {

// Hands the run's --iap, --sign-in and --share answers to the desktop providers.
void ApplyServiceOptions(const Options& options);

// `brawler purchases` and `brawler scores`: the desktop services' records, one line
// each, fields apart by tabs:
//   purchases  id, product, purchased|restored|deferred|failed, finished|open,
//              credited|not-credited (whether the coins of that transaction are paid)
//   scores     board, score, context, time (UTC, 2026-12-25T12:50:25Z), every
//              submission oldest first, the boards in the service's order
// Returns 0, or 2 for an unknown command.
int RunServiceCommand(const std::string& command, std::ostream& out, std::ostream& err);

// `brawler scores --game-service URL`: the shared boards' best entries, one line each,
// board, rank, player (the service's id) and score apart by tabs, the boards in the
// service's order. Returns 0, or 1 (with the reason on err) when a board did not come.
int PrintSharedBoards(const std::string& url, std::ostream& out, std::ostream& err);

} // namespace brawler
