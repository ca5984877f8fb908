#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}

namespace brawler {

// A scripted player: one action a line, "<seconds> tap <x> <y>", "<seconds> key <name>",
// "<seconds> click <widget>" or "<seconds> drag <widget> <widget>", x and y in pixels
// of the 1280x720 reference. Blank lines and lines starting with '#' are skipped.
//
// A widget is named by the tail of its path (the names of the objects from its
// canvas down, joined by "/"): "buyButton" when only one active widget has that
// name, "BuyYesNoDialog/buyButton" when several do. A name that fits several active
// widgets is refused with an error listing their paths. A widget on a page of a
// scroll view that is not showing is brought into view first, as a player would
// swipe to it. A drag is a whole pointer drag from the first widget's centre to the
// second's: down, moves over kDragSeconds, the drop, and up.
class InputScript {
public:
    static constexpr double kDragSeconds = 0.4;

    struct Action {
        double at = 0;
        enum class Kind { Tap, Key, Click, Drag } kind = Kind::Tap;
        engine::Vec2 position;
        std::string name;   // key or widget name
        std::string target; // the drop widget of a drag
    };

    // Nothing, with a one-line error naming the file and line, when malformed.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
    static std::optional<InputScript> Parse(const std::string& text, const std::string& source, std::string& error);

    // Feeds every action due by time (seconds since the start); at most one tap or
    // click per frame, so two taps at the same time land on consecutive frames. A drag
    // holds the pointer for the frames it lasts; later pointer actions wait for it.
    void Feed(double time);
    bool Finished() const { return next_ >= actions_.size() && !drag_; }
    const std::vector<Action>& Actions() const { return actions_; }

    // The active widgets whose path ends with the names of tail ("a/b": an object b
    // whose parent is a).
    static std::vector<engine::GameObject*> Matches(const std::string& tail);
    // The one active widget a name means; null, with the reason logged, when it
    // names none or several.
    static engine::GameObject* Resolve(const std::string& tail);

private:
    struct Drag {
        double start = 0;
        engine::Vec2 from, to;
        int moves = 0;
        bool arrived = false;
    };
    // One frame of the drag in progress; false once it has ended.
    static bool StepDrag(Drag& drag, double time);

    std::vector<Action> actions_;
    std::size_t next_ = 0;
    std::optional<Drag> drag_;
};

} // namespace brawler
