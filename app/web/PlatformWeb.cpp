#include <SDL.h>
#include <emscripten.h>

#include <exception>
#include <iostream>

#include "app/Platform.h"
#include "engine/core/Process.h"
#include "engine/core/Time.h"

namespace brawler {
namespace {

// The run the browser's animation frames drive.
struct PageRun {
    Platform::Frame frame;
    Platform::Finish finish;
    int frames = 0;
};

PageRun& Current() { return engine::Process::Current().Get<PageRun>(); }

void Ended(int status) {
    emscripten_cancel_main_loop();
    Current() = {};
    EM_ASM({ if (Module.onRunEnd) Module.onRunEnd($0); }, status);
}

void Tick() {
    PageRun& run = Current();
    if (!run.frame) return;
    try {
        if (run.frame()) {
            // The page (and its tests) can see how far the game is.
            EM_ASM({
                Module.gameFrames = $0;
                Module.gameSeconds = $1;
                if ($0 == 1 && Module.onFirstFrame) Module.onFirstFrame();
            }, ++run.frames, engine::Time::UnscaledNow());
            return;
        }
        Ended(run.finish());
    } catch (const std::exception& e) {
        // No caller is left to catch it: the page says the run ended badly.
        std::cerr << "brawler: " << e.what() << '\n';
        Ended(1);
    }
}

} // namespace

int Platform::Run(Frame frame, Finish finish) {
    Current() = {std::move(frame), std::move(finish)};
    // 0 fps: every animation frame of the page; no infinite loop simulated, so main
    // returns and the run lives on in the frames.
    emscripten_set_main_loop(Tick, 0, 0);
    EM_ASM({ if (Module.onRunStart) Module.onRunStart(); });
    return 0;
}

void Platform::PrepareSdl() {
    // The game's own rasteriser draws the canvas, shown 1:1 in the page's canvas,
    // which the page scales to the window: no GPU path, no canvas at device pixels.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
    // Touches come as fingers, each its own tap; no mouse made up from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

bool Platform::PacesFrames() { return false; }

// The page copies the save into IndexedDB; copies asked for while one is under way
// are folded into one more after it.
std::function<void()> Platform::SaveCommitted() {
    return [] { EM_ASM({ if (Module.saveToStorage) Module.saveToStorage(); }); };
}

} // namespace brawler
