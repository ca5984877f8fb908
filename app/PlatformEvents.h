#pragma once

namespace brawler {

// Turns SDL's events into engine input: clicks and touches are taps, the arrow keys
// and Escape are keys, F11 and Alt+Enter toggle fullscreen, closing the window quits.
class PlatformEvents {
public:
    void Pump();
    bool QuitRequested() const { return quit_; }

private:
    bool quit_ = false;
};

} // namespace brawler
