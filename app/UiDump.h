#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace brawler {

// The interface as it stands: every active widget of the active canvases (topmost
// canvas last, depth first within one) with its name, path, text, whether it can be
// pressed now, whether it holds the keyboard focus, and its rectangle on the 1280x720
// canvas.
class UiDump {
public:
    static nlohmann::json Collect();
    // Writes Collect() to a file; false (with a message on stderr) when it cannot.
    static bool Write(const std::string& path);
};

} // namespace brawler
