#pragma once
#include <functional>

namespace brawler {

// What differs between the desktop program and the page in a browser: who drives the
// frames (a loop of our own, or the browser's animation frame), what SDL is told
// before it starts, whether frames are paced by us, and what happens once the save
// has taken a write.
class Platform {
public:
    // One frame; false once the run is over (then nothing more is stepped).
    using Frame = std::function<bool()>;
    // Ends the run and gives the exit status.
    using Finish = std::function<int()>;

    // Runs frames until one says the run is over, then finishes. On the desktop this
    // returns the run's status. In the browser it returns at once, the frames come from
    // the page, and the page is told the status at the end.
    static int Run(Frame frame, Finish finish);
    // Hints for SDL, before it starts.
    static void PrepareSdl();
    // Whether the program paces its frames itself (the browser paces them for us).
    static bool PacesFrames();
    // Called after every committed write to the save.
    static std::function<void()> SaveCommitted();
};

} // namespace brawler
