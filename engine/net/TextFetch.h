#pragma once
#include <future>
#include <string>

#include "engine/net/HttpText.h"

namespace engine {

// A GET that runs while the frame loop goes on; its answer arrives in the future.
// On the desktop a worker thread makes the request; in the browser, which has no
// threads for us, the page's own fetch does, and the answer lands between frames.
class TextFetch {
public:
    static std::future<HttpTextResult> Start(const std::string& url, const HttpLimits& limits);
    // Answers every request still under way with "no answer", so that whoever waits
    // for one at the end of a run is not left waiting for a browser that cannot answer
    // while it waits. On the desktop the worker answers anyway: nothing to do there.
    static void AbandonAll();
};

} // namespace engine
