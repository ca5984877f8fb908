/*
 * Assembles the shared parts of the fight displays from HudKit's pictures, labels and buttons:
 * pills, dialog frames, payout rows and button rows. The larger builders call the smaller ones and
 * hand back structs of raw pointers to objects that live in the world, so a caller can hang more
 * children on them or store them in its dialog's Refs. Creation order matters throughout, because
 * siblings are drawn in the order they are made. Coordinates have y growing downwards, and a
 * position gives the centre of a piece.
 */
#include "game/scenes/HudPieces.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/CoinText.h"
#include "game/ui/DialogAppearEffect.h"
#include "game/ui/LightSpin.h"
#include "game/ui/PauseDialog.h"
#include "game/ui/TopUIDrop.h"
#include "game/widgets/FlashNote.h"
#include "game/widgets/HudKit.h"

namespace brawler {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

// The label is laid out from the width so that it clears the icon at any size. For a width of 248
// the icon is centred at -88 and ends at -59, while the label is 164 wide and runs from -52 to
// 112, leaving 12 units at the right end. The width must stay well above 84, or nothing is left
// for the label.
engine::Text& HudPieces::TopPill(World& world, GameObject& parent, const std::string& name, const std::string& icon,
                                 Vec2 position, float width, GameObject*& pill) {
    engine::Image& plate = HudKit::Picture(world, parent, name, "panel_dark", position, {width, 68.0f});
    pill = &plate.gameObject();
    HudKit::Picture(world, *pill, name + "Icon", icon, {-width * 0.5f + 36.0f, 0.0f}, {58.0f, 58.0f});
    return HudKit::Label(world, *pill, name + "Value", "0", {30.0f, 0.0f}, {width - 84.0f, 60.0f}, 38.0f,
                         HudKit::kCream, engine::TextAlign::Left);
}

// The label starts at "0" and carries a CoinText, so callers get the plate back and need not fill
// in the amount themselves.
GameObject& HudPieces::CoinPill(World& world, GameObject& parent, const std::string& name, Vec2 position, float width) {
    GameObject* pill = nullptr;
    engine::Text& value = TopPill(world, parent, name, "coin", position, width, pill);
    value.gameObject().Add<CoinText>();
    return *pill;
}

// The ribbon is centred on the panel's top edge: with a panel 400 high it sits at y -200 inside
// the content. The backdrop is a sibling of the content, so scaling the content leaves it covering
// the full canvas. "Behind" is made before "Panel" and therefore stays under it, whatever is added
// to it later. Nothing here deactivates the root; that is left to the caller.
HudPieces::DialogFrame HudPieces::BuildDialogFrame(World& world, GameObject& canvas, const std::string& name,
                                                  const std::string& ribbon, const std::string& title, Vec2 panelSize,
                                                  Color titleColour) {
    DialogFrame frame;
    frame.root = &HudKit::Node(world, canvas, name, kScreenCentre);
    engine::Image& dim = HudKit::Picture(world, *frame.root, "BlackScreen", "screen_dim", {}, engine::Canvas::kSize);
    dim.raycastTarget = true;
    // A little below the centre, so the title's decorations clear the top bar.
    frame.content = &HudKit::Node(world, *frame.root, "Content", {0.0f, 36.0f});
    frame.behind = &HudKit::Node(world, *frame.content, "Behind", {});
    HudKit::Picture(world, *frame.content, "Panel", "panel", {}, panelSize);
    engine::Image& band = HudKit::Picture(world, *frame.content, "Title", ribbon, {0.0f, -panelSize.y * 0.5f},
                                          {560.0f, 116.0f});
    engine::Text& text = HudKit::Label(world, band.gameObject(), "TitleText", title, {0.0f, -13.0f},
                                       {440.0f, 76.0f}, 58.0f, titleColour);
    text.style.outlineWidth = 4.0f;

    // The effect sits on the root, which holds both the content it scales and the backdrop, and
    // gets its references only after both exist.
    auto& effect = frame.root->Add<DialogAppearEffect>();
    effect.content = *frame.content;
    effect.blackScreen = dim;
    effect.scaleDuaration = kDialogAppearTime;
    frame.effect = &effect;
    return frame;
}

// The coin ends at x -35 and the left-aligned amount begins at -34, so a longer number grows to
// the right and never runs into the coin. The caption is placed 62 units above the row's y, so
// callers must leave room there.
engine::Text& HudPieces::CoinRow(World& world, GameObject& content, float y) {
    HudKit::Label(world, content, "CoinsCaption", "COINS EARNED", {0.0f, y - 62.0f}, {400.0f, 40.0f}, 28.0f,
                  Color::Rgb8(110, 96, 80), engine::TextAlign::Center, 0.0f);
    HudKit::Picture(world, content, "CoinIcon", "coin", {-74.0f, y}, {78.0f, 78.0f});
    engine::Text& amount = HudKit::Label(world, content, "CoinText", "0", {66.0f, y}, {200.0f, 80.0f}, 66.0f,
                                         HudKit::kGold, engine::TextAlign::Left, 5.0f);
    return amount;
}

// The button is greyed while no video has loaded; a press on it then says so
// rather than nothing, on a plate over the button's own face, where it covers
// nothing else of the dialog.
void HudPieces::NoVideoAnswer(World& world, engine::Button& button) {
    // The plate is 284 by 74 and a child of the button, so it fits inside the 300 by 92 face and
    // moves with it.
    engine::Image& plate = HudKit::Plate(world, button.gameObject(), button.gameObject().Name() + "NoVideo",
                                         Color::Rgb8(28, 22, 52), {0.0f, -4.0f}, {284.0f, 74.0f}, 26.0f);
    // Without this the plate could catch the next press in place of the button beneath it.
    plate.raycastTarget = false;
    engine::Text& text = HudKit::Label(world, plate.gameObject(), "noVideoText", "", {}, {270.0f, 40.0f}, 28.0f,
                                       HudKit::kCream, engine::TextAlign::Center, 0.0f);
    auto& note = plate.gameObject().Add<FlashNote>();
    note.label = text;
    plate.gameObject().SetActive(false);
    // The handler keeps plain references to the note and to the button's object. The note sits on
    // a child of that button, so both belong to one branch of the hierarchy; moving the plate
    // elsewhere would break that.
    engine::GameObject& pressed = button.gameObject();
    button.onRefused.Add(&note, [&note, &pressed] { note.Answer("No video right now", &pressed); });
}

// The refusal plate is made last so that it is drawn over the video icon and the "x2" mark. Those
// two span x -101 to 84, well within the plate's -142 to 142.
engine::Button& HudPieces::DoubleButton(World& world, GameObject& content, const std::string& name, Vec2 position) {
    engine::Button& button = HudKit::Button(world, content, name, "button_purple", position, {300.0f, 92.0f});
    HudKit::Picture(world, button.gameObject(), name + "Video", "video", {-70.0f, -5.0f}, {62.0f, 62.0f});
    HudKit::Picture(world, button.gameObject(), name + "X2", "x2", {36.0f, -5.0f}, {96.0f, 64.0f});
    NoVideoAnswer(world, button);
    return button;
}

// The main button spans -118 to 118 and the round ones begin at 148 on either side, which leaves
// gaps of 30. A wider main button needs the 196 offsets moved too.
HudPieces::ResultButtons HudPieces::ResultRow(World& world, GameObject& content, float y, const std::string& mainName,
                                              const std::string& mainCaption, const std::string& mainIcon) {
    ResultButtons row;
    row.home = &HudKit::IconButton(world, content, "homeButton", "circle_blue", "home", {-196.0f, y}, 96.0f);
    // Escape on a result dialog goes home, as the dialog's way out.
    row.home->backsOut = true;
    row.main = &HudKit::CaptionButton(world, content, mainName, "button_green", mainCaption, {0.0f, y},
                                      {236.0f, 96.0f}, mainIcon);
    row.shop = &HudKit::IconButton(world, content, "shopButton", "circle_orange", "shop", {196.0f, y}, 96.0f);
    return row;
}

// Rays given a dialog's content after its panel would cover the panel; passing the frame's
// "behind" node keeps them under it.
void HudPieces::Rays(World& world, GameObject& content, Vec2 position, float size) {
    engine::Image& rays = HudKit::Picture(world, content, "Rays", "sunburst", position, {size, size});
    rays.gameObject().Add<LightSpin>();
}

// The bar is created without a position of its own, and its children are placed in canvas
// coordinates. The lowest edge among the pieces placed here is the pause button's at y 100, so a
// rise of 150 takes them all off the screen.
HudPieces::TopBar HudPieces::BuildTopBar(World& world, GameObject& canvas) {
    TopBar top;
    top.bar = &world.Create("TopBar", &canvas);
    top.drop = &top.bar->Add<TopUIDrop>();
    top.drop->moveDistance = kTopBarHiddenRise;
    top.coins = &CoinPill(world, *top.bar, "CoinBar", {150.0f, kTopBarY}, 248.0f);
    return top;
}

// The button's right edge falls at 1258, 22 units inside the 1280 canvas.
engine::Button& HudPieces::PauseButton(World& world, GameObject& bar) {
    return HudKit::IconButton(world, bar, "pauseButton", "circle_blue", "pause", {1214.0f, kTopBarY + 4.0f}, 88.0f);
}

// Fills every pointer of the body, which Attach relies on, since it dereferences them all without
// a check.
HudPieces::ResultBody HudPieces::BuildResultBody(World& world, GameObject& content, float coinY,
                                                 const std::string& doubleName, Vec2 doubleAt, float rowY,
                                                 const std::string& mainName, const std::string& mainCaption,
                                                 const std::string& mainIcon) {
    ResultBody body;
    body.coinText = &CoinRow(world, content, coinY);
    body.doubleButton = &DoubleButton(world, content, doubleName, doubleAt);
    body.row = ResultRow(world, content, rowY, mainName, mainCaption, mainIcon);
    return body;
}

// Only the content and the resume button are set on the dialog. A caller that adds further buttons
// must assign them to it, and reaches the content through dialog.content, as the frame itself is
// not returned.
PauseDialog& HudPieces::BuildPauseFrame(World& world, GameObject& canvas, Vec2 panelSize, Vec2 resumeAt,
                                        Vec2 buttonSize) {
    DialogFrame frame =
        BuildDialogFrame(world, canvas, "PauseDialog", "ribbon_blue", "PAUSED", panelSize, HudKit::kCream);
    auto& dialog = frame.root->Add<PauseDialog>();
    dialog.content = *frame.content;
    dialog.resumeButton = HudKit::CaptionButton(world, *frame.content, "resumeButton", "button_green", "RESUME",
                                                resumeAt, buttonSize, "play");
    return dialog;
}

} // namespace brawler
