#pragma once
#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "engine/net/HttpText.h"

namespace engine {

// A request that runs while the frame loop goes on; its answer arrives in the
// future. On the desktop a worker thread makes the request and owns what it touches,
// so it may be let go; in the browser, which has no threads for us, the page's own
// fetch does, and the answer lands between frames. Setting *cancel gives the request up.
class TextFetch {
public:
    // A plain GET.
    static std::future<HttpTextResult> Start(const std::string& url, const HttpLimits& limits,
                                             std::shared_ptr<std::atomic<bool>> cancel);
    // Any call: its method, header lines and body (the answer's body is kept whatever
    // its status, as Call keeps it).
    static std::future<HttpTextResult> Send(HttpCall call, const HttpLimits& limits,
                                            std::shared_ptr<std::atomic<bool>> cancel);
};

} // namespace engine
