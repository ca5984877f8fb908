#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace brawler {

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read input script " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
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
        } else {
            error = where + "unknown action '" + verb + "' (tap, key or click)";
            return std::nullopt;
        }
        std::string extra;
        if (words >> extra) {
            error = where + "unexpected '" + extra + "'";
            return std::nullopt;
        }
        script.actions_.push_back(a);
    }
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& x, const Action& y) { return x.at < y.at; });
    return script;
}

void InputScript::Feed(double time) {
    bool pointerUsed = false;
    while (next_ < actions_.size() && actions_[next_].at <= time + 1e-9) {
        const Action& a = actions_[next_];
        if (a.kind == Action::Kind::Key) {
            engine::Input::FeedKeyDown(*engine::KeyFromName(a.name));
            ++next_;
            continue;
        }
        if (pointerUsed) return;
        pointerUsed = true;
        if (a.kind == Action::Kind::Tap) {
            engine::Input::FeedPointerMove(a.position);
            engine::Input::FeedTap(a.position);
        } else if (engine::GameObject* widget = engine::EventSystem::FindByName(a.name)) {
            engine::EventSystem::Click(*widget);
        } else {
            engine::Log::Warning("Input script: no active widget named " + a.name);
        }
        ++next_;
    }
}

} // namespace brawler
