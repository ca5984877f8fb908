#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {
class World;
}

namespace brawler {

// The interface's building blocks, so every screen shares one look: bold labels with
// a dark rim, sprite pictures, and raised buttons with an icon and/or a caption and
// the click sound. Positions are local to the parent (its pivot is the origin).
class HudKit {
public:
    // The dark ink of rims and captions on light panels.
    static constexpr engine::Color kInk = engine::Color::Rgb8(24, 26, 46);
    static constexpr engine::Color kGold = engine::Color::Rgb8(255, 214, 64);
    static constexpr engine::Color kCream = engine::Color::Rgb8(255, 248, 232);

    // A bare container object.
    static engine::GameObject& Node(engine::World& world, engine::GameObject& parent, const std::string& name,
                                    engine::Vec2 position);
    // An invisible rect of a size, for layout and for blocking the pointer.
    static engine::Widget& Box(engine::World& world, engine::GameObject& parent, const std::string& name,
                               engine::Vec2 position, engine::Vec2 size);
    static engine::Image& Picture(engine::World& world, engine::GameObject& parent, const std::string& name,
                                  const std::string& sprite, engine::Vec2 position, engine::Vec2 size,
                                  engine::Color tint = engine::Color::White());
    // A plain rounded rect of a colour (no sprite).
    static engine::Image& Plate(engine::World& world, engine::GameObject& parent, const std::string& name,
                                engine::Color colour, engine::Vec2 position, engine::Vec2 size, float cornerRadius);
    // A bold label; rim 0 draws it without the dark rim.
    static engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const std::string& text, engine::Vec2 position, engine::Vec2 size, float fontSize,
                               engine::Color colour = engine::Color::White(),
                               engine::TextAlign align = engine::TextAlign::Center, float rim = 3.0f);
    // A raised face that clicks, with the click sound.
    static engine::Button& Button(engine::World& world, engine::GameObject& parent, const std::string& name,
                                  const std::string& face, engine::Vec2 position, engine::Vec2 size);
    // Makes an object with a face a button (with the click sound), so a press, Tab
    // and Enter reach it.
    static engine::Button& Pressable(engine::GameObject& object, engine::Image& face);
    // A round button with a centred icon.
    static engine::Button& IconButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                                      const std::string& face, const std::string& icon, engine::Vec2 position,
                                      float diameter);
    // A wide button with a caption, and an icon left of it when one is given.
    static engine::Button& CaptionButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                                         const std::string& face, const std::string& caption, engine::Vec2 position,
                                         engine::Vec2 size, const std::string& icon = "");
    // The width a caption of capitals takes at a font size, near enough for layout.
    static float CaptionWidth(const std::string& caption, float fontSize);
};

} // namespace brawler
