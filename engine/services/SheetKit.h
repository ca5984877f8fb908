#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// The look of the platform's own sheets and dialogs (purchase sheet, share sheet,
// message dialogs, the game service's screen), which draw over the game: a top-most
// persistent canvas that dims the game and takes every tap, light cards, dark ink.
// Positions are local to the parent's pivot.
class SheetKit {
public:
    // Sort orders: above the game's interface and the banner, below a running full-screen advertisement.
    static constexpr int kSheetSortOrder = 29500;
    static constexpr int kDialogSortOrder = 29600;
    static constexpr Color kCard = Color::Rgb8(246, 246, 250);
    static constexpr Color kInk = Color::Rgb8(28, 30, 40);
    static constexpr Color kMuted = Color::Rgb8(104, 110, 126);
    static constexpr Color kAccent = Color::Rgb8(10, 120, 230);

    // A persistent root with a canvas at sortOrder and a full-screen dim that blocks taps.
    static GameObject& Overlay(const std::string& name, int sortOrder, float dim = 0.55f);
    static Image& Card(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                       Color colour = kCard, float radius = 22.0f);
    static Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 position,
                       Vec2 size, float fontSize, Color colour = kInk, TextAlign align = TextAlign::Center,
                       bool bold = false);
    // A flat rounded button with a caption.
    static Button& Action(GameObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                          Vec2 size, Color face, Color ink = Color::White());
    // Splits text into lines that fit width at fontSize (by a character estimate:
    // letters average letterWidth times the font size; bold capitals take about 0.75),
    // breaking at spaces where it can, for the labels that never wrap themselves.
    static std::vector<std::string> Wrap(const std::string& text, float width, float fontSize,
                                         float letterWidth = 0.56f);
};

} // namespace engine
