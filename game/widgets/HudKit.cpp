/*
 * Builds screen elements in code: the helpers create a child object, give it its component and
 * return a reference the caller can go on adjusting. Node lies under them all except Pressable,
 * which works on an object that exists already. Plate is a Picture with a colour and rounded
 * corners, and IconButton and CaptionButton put their pictures and labels as children on a Button.
 */
#include "game/widgets/HudKit.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/SoundClickButton.h"

namespace brawler {

engine::GameObject& HudKit::Node(engine::World& world, engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 position) {
    engine::GameObject& o = world.Create(name, &parent);
    // The position is relative to the parent, so an icon or caption moves with its button.
    o.transform().localPosition = position;
    return o;
}

engine::Widget& HudKit::Box(engine::World& world, engine::GameObject& parent, const std::string& name,
                            engine::Vec2 position, engine::Vec2 size) {
    auto& box = Node(world, parent, name, position).Add<engine::Widget>();
    box.size = size;
    return box;
}

engine::Image& HudKit::Picture(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const std::string& sprite, engine::Vec2 position, engine::Vec2 size,
                               engine::Color tint) {
    auto& image = Node(world, parent, name, position).Add<engine::Image>(sprite, tint);
    image.size = size;
    // Decoration lets taps through; buttons make their face catch them.
    image.raycastTarget = false;
    return image;
}

engine::Image& HudKit::Plate(engine::World& world, engine::GameObject& parent, const std::string& name,
                             engine::Color colour, engine::Vec2 position, engine::Vec2 size, float cornerRadius) {
    // Coming from Picture, a plate lets taps through as well.
    auto& image = Picture(world, parent, name, "", position, size, colour);
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Text& HudKit::Label(engine::World& world, engine::GameObject& parent, const std::string& name,
                            const std::string& text, engine::Vec2 position, engine::Vec2 size, float fontSize,
                            engine::Color colour, engine::TextAlign align, float rim) {
    auto& label = Node(world, parent, name, position).Add<engine::Text>(text, fontSize, colour);
    label.size = size;
    label.style.align = align;
    // CaptionWidth's estimate is for the bold face and depends on this.
    label.style.bold = true;
    // With a rim of 0 or less the label keeps the outline its style came with.
    if (rim > 0.0f) {
        label.style.outline = kInk;
        label.style.outlineWidth = rim;
    }
    return label;
}

engine::Button& HudKit::Button(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const std::string& face, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& o = Node(world, parent, name, position);
    // Added directly and not through Picture, which would switch the face's raycastTarget off.
    auto& image = o.Add<engine::Image>(face);
    image.size = size;
    return Pressable(o, image);
}

// Makes an existing object a button with the shared click sound. It doesn't look for a Button
// already there, so call it once for an object.
engine::Button& HudKit::Pressable(engine::GameObject& object, engine::Image& face) {
    auto& button = object.Add<engine::Button>();
    button.targetGraphic = face;
    object.Add<SoundClickButton>();
    return button;
}

engine::Button& HudKit::IconButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                                   const std::string& face, const std::string& icon, engine::Vec2 position,
                                   float diameter) {
    engine::Button& button = Button(world, parent, name, face, position, {diameter, diameter});
    // Sized and raised in proportion to the button: a diameter of 100 gives an icon of 56, lifted
    // by 3.
    Picture(world, button.gameObject(), name + "Icon", icon, {0.0f, -diameter * 0.03f},
            {diameter * 0.56f, diameter * 0.56f});
    return button;
}

engine::Button& HudKit::CaptionButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                                      const std::string& face, const std::string& caption, engine::Vec2 position,
                                      engine::Vec2 size, const std::string& icon) {
    engine::Button& button = Button(world, parent, name, face, position, size);
    const float lift = -size.y * 0.05f; // the face's raised top sits above its centre
    const float fontSize = size.y * 0.42f;
    if (icon.empty()) {
        // Without an icon the caption has the button's width less 10 at either side.
        Label(world, button.gameObject(), name + "Caption", caption, {0.0f, lift}, {size.x - 20.0f, size.y}, fontSize);
        return button;
    }
    // Icon and caption are centred together as one group.
    const float iconSize = size.y * 0.58f;
    const float gap = size.y * 0.14f;
    // A long caption is held to what the icon, the gap and 36 units of margin leave. The button
    // must be wider than 0.72 of its height plus 36, so over 108 for a height of 100, or no width
    // remains for the text.
    const float textWidth = std::min(CaptionWidth(caption, fontSize), size.x - iconSize - gap - 36.0f);
    // For "PLAY" on a 300 by 100 button the icon is 58, the gap 14 and the text about 121 wide, so
    // the group of 193 starts at about -96.5. The icon's centre then lies at about -67.5 and the
    // caption's at 36.
    const float left = -(iconSize + gap + textWidth) * 0.5f;
    Picture(world, button.gameObject(), name + "Icon", icon, {left + iconSize * 0.5f, lift}, {iconSize, iconSize});
    Label(world, button.gameObject(), name + "Caption", caption, {left + iconSize + gap + textWidth * 0.5f, lift},
          {textWidth, size.y}, fontSize);
    return button;
}

// The length counts bytes, so a character that takes two in UTF-8 counts as two capitals;
// CaptionButton's limit still bounds the result.
float HudKit::CaptionWidth(const std::string& caption, float fontSize) {
    // The bold face's capitals run about 0.72 of the size wide; the layout is fixed
    // when the screen is built, before any text has been measured.
    return float(caption.size()) * fontSize * 0.72f;
}

} // namespace brawler
