#include "app/Platform.h"

#include <cstdlib>

namespace brawler {

int Platform::Run(Frame frame, Finish finish) {
    while (frame()) {
    }
    return finish();
}

void Platform::PrepareSdl() {
    // The game takes keys but never typed text, so X11's input method has nothing to
    // compose: an empty Compose table spares it reading the locale's whole one at
    // every start. A player's own XCOMPOSEFILE is left as it is.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

bool Platform::PacesFrames() { return true; }

// The desktop save is its own file: a commit is already where it lasts.
std::function<void()> Platform::SaveCommitted() { return {}; }

} // namespace brawler
