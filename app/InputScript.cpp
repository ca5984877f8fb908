/*
 * Turns a text script into timed actions and plays them back as engine input. Load reads the text
 * and hands it to Parse, which refuses the whole script at the first malformed line and otherwise
 * leaves the actions sorted by time. Feed, called once a frame, walks that list with a cursor and
 * keeps a drag in progress between calls. Widget names are looked up only when their action is
 * played, against the canvases active at that moment, so a script can name widgets that do not
 * exist yet when it is loaded.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPath.h"

namespace brawler {

namespace {

// Splits at each slash: "BuyYesNoDialog/buyButton" gives two names, a text without a slash gives
// one. Empty pieces are kept, so a leading or doubled slash yields an empty name that has to match
// like the others.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = path.find('/', from);
        // Without a further slash the count is far larger than the text, and substr cuts it to
        // what is left.
        names.push_back(path.substr(from, slash - from));
        if (slash == std::string::npos) return names;
        from = slash + 1;
    }
}

// Whether the object and its ancestors carry the names of tail, the last name on
// the object itself.
bool EndsWith(const engine::GameObject& object, const std::vector<std::string>& tail) {
    const engine::GameObject* o = &object;
    // Tail and ancestors are climbed together from the object upwards; a tail longer than the
    // object's own path runs out of parents and fails.
    for (auto it = tail.rbegin(); it != tail.rend(); ++it, o = o->Parent())
        if (!o || o->Name() != *it) return false;
    return true;
}

void Collect(engine::GameObject& object, const std::vector<std::string>& tail, std::vector<engine::GameObject*>& out) {
    // An inactive object hides its whole subtree, so an active child below it is not found either.
    if (!object.activeSelf()) return;
    if (object.Get<engine::Widget>() && EndsWith(object, tail)) out.push_back(&object);
    for (engine::GameObject* child : object.Children()) Collect(*child, tail, out);
}

// Shows the page of every scroll view above the object that holds it.
void BringIntoView(engine::GameObject& object) {
    for (engine::GameObject* o = &object; o->Parent(); o = o->Parent()) {
        engine::GameObject* content = o->Parent();
        engine::GameObject* view = content->Parent();
        auto* scroll = view ? view->Get<engine::ScrollSnap>() : nullptr;
        // The scroll view sits two levels above a page: o is the page, its parent the content, and
        // the content's parent carries the ScrollSnap. Climbing goes on after a match, so nested
        // views are handled from the inside out.
        if (!scroll || scroll->content.Get() != content) continue;
        const auto& pages = content->Children();
        const auto page = std::find(pages.begin(), pages.end(), o);
        if (page != pages.end() && int(page - pages.begin()) != scroll->CurrentPage())
            scroll->JumpToPage(int(page - pages.begin()));
    }
}

engine::Vec2 CentreOf(const engine::GameObject& object) {
    const engine::Widget* widget = object.Get<engine::Widget>();
    return widget ? widget->CanvasCenter() : engine::Vec2{};
}

} // namespace

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    // A folder opens as a stream that reads nothing: it would pass for an empty script.
    std::error_code ec;
    if (!in || std::filesystem::is_directory(path, ec)) {
        error = "cannot read input script " + path;
        return std::nullopt;
    }
    // Read with a cap: a script is a few lines, and a device such as /dev/zero would
    // otherwise be read for ever.
    constexpr std::size_t kMostBytes = 1 << 20;
    // One byte above the cap is asked for, so a file of exactly 1 MiB passes and a longer one
    // shows itself. A shorter file ends the read early, and gcount gives its true length.
    std::string text(kMostBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kMostBytes) {
        error = "input script " + path + " is larger than 1 MiB";
        return std::nullopt;
    }
    return Parse(text, path, error);
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& source, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        const std::string where = source + ":" + std::to_string(number) + ": ";
        Action a;
        std::string verb;
        try {
            std::size_t used = 0;
            a.at = std::stod(first, &used);
            // stod reads "nan" and "inf" too: no time an action can be due at.
            if (used != first.size() || !std::isfinite(a.at) || a.at < 0) throw std::invalid_argument("time");
        } catch (...) {
            error = where + "expected a time in seconds, found '" + first + "'";
            return std::nullopt;
        }
        words >> verb;
        if (verb == "tap") {
            a.kind = Action::Kind::Tap;
            if (!(words >> a.position.x >> a.position.y)) {
                error = where + "tap needs x and y";
                return std::nullopt;
            }
        } else if (verb == "key") {
            a.kind = Action::Kind::Key;
            // Feed dereferences the result of KeyFromName unchecked and relies on the name having
            // been accepted here.
            if (!(words >> a.name) || !engine::KeyFromName(a.name)) {
                error = where + "unknown key '" + a.name + "'";
                return std::nullopt;
            }
        } else if (verb == "click") {
            a.kind = Action::Kind::Click;
            if (!(words >> a.name)) {
                error = where + "click needs a widget name";
                return std::nullopt;
            }
        } else if (verb == "drag") {
            a.kind = Action::Kind::Drag;
            if (!(words >> a.name >> a.target)) {
                error = where + "drag needs the widget to drag from and the widget to drop on";
                return std::nullopt;
            }
        } else {
            error = where + "unknown action '" + verb + "' (tap, key, click or drag)";
            return std::nullopt;
        }
        std::string extra;
        if (words >> extra) {
            error = where + "unexpected '" + extra + "'";
            return std::nullopt;
        }
        script.actions_.push_back(a);
    }
    // Feed stops at the first action not yet due, so the list must be in time order. The stable
    // sort keeps actions of equal time in the order of the file.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& x, const Action& y) { return x.at < y.at; });
    return script;
}

std::vector<engine::GameObject*> InputScript::Matches(const std::string& tail) {
    std::vector<engine::GameObject*> found;
    const std::vector<std::string> names = SplitPath(tail);
    const std::vector<engine::Canvas*> roots = engine::Canvas::ActiveRoots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) Collect((*it)->gameObject(), names, found);
    return found;
}

engine::GameObject* InputScript::Resolve(const std::string& tail) {
    const std::vector<engine::GameObject*> found = Matches(tail);
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        engine::Log::Warning("Input script: no active widget named " + tail);
        return nullptr;
    }
    std::string paths;
    for (const engine::GameObject* o : found) paths += (paths.empty() ? "" : ", ") + engine::WidgetPath(*o);
    engine::Log::Error("Input script: " + tail + " names " + std::to_string(found.size()) +
                       " active widgets (" + paths + "); name more of its path");
    return nullptr;
}

// Moves the pointer once per call. The final move and the release fall on separate calls, so the
// pointer spends a frame at the target before it is let go.
bool InputScript::StepDrag(Drag& drag, double time) {
    if (drag.arrived) {
        engine::Input::FeedPointerUp(drag.to);
        return false;
    }
    const double t = (time - drag.start) / kDragSeconds;
    // A few moves at least, so the drag begins and is followed before the drop.
    if (t >= 1.0 && drag.moves >= 3) {
        engine::Input::FeedPointerMove(drag.to);
        drag.arrived = true;
        return true;
    }
    // Progress follows the clock but gains at least a twentieth per move, so every move before the
    // end advances the pointer even when time hardly does. At 60 frames a second the first move
    // has t of about 0.042 and uses 0.05 instead. With frames of 0.1 s the moves are at 0.25, 0.5
    // and 0.75. The cap at 1 prevents overshooting on long frames.
    const float f = float(std::min(1.0, std::max(t, 0.05 * double(drag.moves + 1))));
    engine::Input::FeedPointerMove(drag.from + (drag.to - drag.from) * f);
    ++drag.moves;
    return true;
}

void InputScript::Feed(double time) {
    bool pointerUsed = false;
    if (drag_) {
        // Set even when this step releases the pointer, so the next pointer action starts on a
        // later frame.
        pointerUsed = true;
        if (!StepDrag(*drag_, time)) drag_.reset();
    }
    // The tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly
    // less than 1, and an action at 1 is still due then.
    while (next_ < actions_.size() && actions_[next_].at <= time + 1e-9) {
        const Action& a = actions_[next_];
        if (a.kind == Action::Kind::Key) {
            engine::Input::FeedKeyDown(*engine::KeyFromName(a.name));
            ++next_;
            continue;
        }
        // The cursor stays on the waiting action, so keys listed after it wait too and the
        // script's order holds.
        if (pointerUsed) return;
        pointerUsed = true;
        // Advanced before the widget is looked up: an action whose name does not resolve is logged
        // and dropped, not tried again.
        ++next_;
        if (a.kind == Action::Kind::Tap) {
            engine::Input::FeedPointerMove(a.position);
            engine::Input::FeedTap(a.position);
        } else if (a.kind == Action::Kind::Click) {
            if (engine::GameObject* widget = Resolve(a.name)) {
                BringIntoView(*widget);
                engine::EventSystem::Click(*widget);
            }
        } else {
            engine::GameObject* from = Resolve(a.name);
            engine::GameObject* to = from ? Resolve(a.target) : nullptr;
            if (!from || !to) continue;
            BringIntoView(*from);
            BringIntoView(*to);
            // The centres are read after both widgets are brought into view, since a page jump can
            // move them.
            Drag drag{time, CentreOf(*from), CentreOf(*to)};
            engine::Input::FeedPointerDown(drag.from);
            drag_ = drag;
            return;
        }
    }
}

} // namespace brawler
