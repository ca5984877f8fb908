#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace brawler {

// A scripted player: one action a line, "<seconds> tap <x> <y>", "<seconds> key <name>"
// or "<seconds> click <widget-name>", x and y in pixels of the 1280x720 reference.
// Blank lines and lines starting with '#' are skipped.
class InputScript {
public:
    struct Action {
        double at = 0;
        enum class Kind { Tap, Key, Click } kind = Kind::Tap;
        engine::Vec2 position;
        std::string name;   // key or widget name
    };

    // Nothing, with a one-line error naming the file and line, when malformed.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
    static std::optional<InputScript> Parse(const std::string& text, const std::string& source, std::string& error);

    // Feeds every action due by time (seconds since the start); at most one tap or
    // click per frame, so two taps at the same time land on consecutive frames.
    void Feed(double time);
    bool Finished() const { return next_ >= actions_.size(); }
    const std::vector<Action>& Actions() const { return actions_; }

private:
    std::vector<Action> actions_;
    std::size_t next_ = 0;
};

} // namespace brawler
