#include "app/FramePace.h"

#include <algorithm>
#include <cmath>

#include "game/menu/MainMenuUI.h"

namespace brawler {

FramePace::FramePace(double displayHz)
    : calmPeriods_(std::max(1, int(std::lround((displayHz > 0.0 ? displayHz : 60.0) / kCalmHz)))) {}

int FramePace::Decide(const Frame& frame) {
    // The first frame counts as busy: a screen that has just come up is still settling.
    if (frame.input || !frame.ambientOnly || !seen_) busyAt_ = frame.now;
    seen_ = true;
    return frame.now - busyAt_ >= kSettleSeconds ? calmPeriods_ : 1;
}

int FramePace::Next(double now, bool input) { return Decide({now, input, MainMenuUI::AtRest()}); }

} // namespace brawler
