/*
 * Walks the interface's object trees and turns what is active into JSON records. Collect() starts
 * a recursive Visit() at each active root canvas, and the visits append to one flat array, so
 * nesting shows only in each record's path. Write() puts that array into a file as indented text.
 */
#include "app/UiDump.h"

#include <fstream>
#include <iostream>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPath.h"

namespace brawler {
namespace {

// A button reads as its caption: the first label below it.
std::string TextOf(const engine::GameObject& object) {
    if (const auto* text = object.Get<engine::Text>()) return text->text;
    if (!object.Get<engine::Button>()) return "";
    if (const auto* caption = object.GetInChildren<engine::Text>()) return caption->text;
    return "";
}

void Visit(const engine::GameObject& object, nlohmann::json& out) {
    // An inactive object ends the walk here, so nothing below it is listed either.
    if (!object.activeInHierarchy()) return;
    const auto* widget = object.Get<engine::Widget>();
    const auto* button = object.Get<engine::Button>();
    // A button is listed even when disabled or without a widget; with no widget its rectangle is a
    // default Rect. A disabled widget without a button gets no record, yet its children are still
    // visited.
    if ((widget && widget->enabled()) || button) {
        const engine::Rect r = widget ? widget->CanvasRect() : engine::Rect{};
        out.push_back({{"name", object.Name()},
                       {"path", engine::WidgetPath(object)},
                       {"text", TextOf(object)},
                       {"interactable", button && button->enabled() && button->interactable},
                       {"focused", button && button == engine::FocusNavigator::Focused()},
                       {"rect", {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}}}});
    }
    for (const engine::GameObject* child : object.Children()) Visit(*child, out);
}

} // namespace

nlohmann::json UiDump::Collect() {
    // Starts as an array so that no canvas gives [] and not null.
    nlohmann::json out = nlohmann::json::array();
    for (const engine::Canvas* canvas : engine::Canvas::ActiveRoots()) Visit(canvas->gameObject(), out);
    return out;
}

bool UiDump::Write(const std::string& path) {
    std::ofstream file(path);
    // Flushed here, as a full disk only shows once the bytes leave the buffer.
    if (file) file << Collect().dump(2) << '\n' << std::flush;
    if (!file) std::cerr << "brawler: cannot write the interface dump " << path << '\n';
    return bool(file);
}

} // namespace brawler
