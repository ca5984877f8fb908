#include "app/Platform.h"

namespace brawler {

int Platform::Run(Frame frame, Finish finish) {
    while (frame()) {
    }
    return finish();
}

void Platform::PrepareSdl() {}

bool Platform::PacesFrames() { return true; }

// The desktop save is its own file: a commit is already where it lasts.
std::function<void()> Platform::SaveCommitted() { return {}; }

} // namespace brawler
