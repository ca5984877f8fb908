/*
 * Builds the shared pieces of the platform's sheets as children of a given parent. Overlay makes
 * the root with its canvas and dim, and Card, Label and Action then hang images, texts and buttons
 * below it. Each returns the component it added, so the caller can adjust it or use its object as
 * the next parent. Wrap prepares long text as separate lines, one Label apiece.
 */
#include "engine/services/SheetKit.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"

namespace engine {

GameObject& SheetKit::Overlay(const std::string& name, int sortOrder, float dim) {
    World& world = World::Current();
    GameObject& root = world.Create(name);
    // The platform draws these over whatever scene comes next.
    root.SetPersistent(true);
    root.Add<Canvas>().sortOrder = sortOrder;
    // The shade is created before the caller adds its cards, as the root's first child.
    GameObject& shade = world.Create(name + "Dim", &root);
    auto& image = shade.Add<Image>();
    image.size = Canvas::kSize;
    image.color = Color(0.02f, 0.02f, 0.06f, dim);
    image.raycastTarget = true; // the game behind gets no taps while the sheet is up
    Anchor(shade, {0.5f, 0.5f});
    return root;
}

Image& SheetKit::Card(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color colour,
                      float radius) {
    GameObject& o = parent.world().Create(name, &parent);
    // On the overlay's canvas, positions are from the centre of the screen.
    if (parent.Get<Canvas>()) Anchor(o, {0.5f, 0.5f}, position);
    else o.transform().localPosition = position;
    auto& image = o.Add<Image>();
    image.size = size;
    image.color = colour;
    image.cornerRadius = radius;
    // Cards take taps by default; a purely decorative one has to switch this off at the caller, as
    // the share sheet's preview does.
    image.raycastTarget = true;
    return image;
}

Text& SheetKit::Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                      float fontSize, Color colour, TextAlign align, bool bold) {
    GameObject& o = parent.world().Create(name, &parent);
    o.transform().localPosition = position;
    auto& label = o.Add<Text>(text, fontSize, colour);
    label.size = size;
    label.style.align = align;
    label.style.bold = bold;
    return label;
}

Button& SheetKit::Action(GameObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                         Vec2 size, Color face, Color ink) {
    GameObject& o = parent.world().Create(name, &parent);
    o.transform().localPosition = position;
    auto& image = o.Add<Image>();
    image.size = size;
    image.color = face;
    // Half the height is the limit for low buttons: 76 high gives 18, 30 high gives 15.
    image.cornerRadius = std::min(size.y * 0.5f, 18.0f);
    auto& button = o.Add<Button>();
    button.targetGraphic = image;
    Label(o, name + "Label", caption, {}, size, size.y * 0.42f, ink, TextAlign::Center, true);
    return button;
}

std::vector<std::string> SheetKit::Wrap(const std::string& text, float width, float fontSize, float letterWidth) {
    // At least 8 letters go on a line, however narrow it is. Width 626 at size 26 and 0.75 gives
    // 626 / 19.5, so 32.
    const std::size_t perLine = std::max<std::size_t>(8, std::size_t(width / (fontSize * letterWidth)));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + perLine);
        if (end < text.size()) {
            // The search starts at end itself, so a word that stops exactly at the limit stays
            // whole: with 10 a line, "share your score" gives "share your" and "score". A word
            // longer than a line has no space after start and is cut at the limit.
            const std::size_t space = text.rfind(' ', end);
            if (space != std::string::npos && space > start) end = space;
        }
        lines.push_back(text.substr(start, end - start));
        start = end;
        while (start < text.size() && text[start] == ' ') ++start;
    }
    // Empty text still gives one empty line, so callers can count on a first element.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

} // namespace engine
