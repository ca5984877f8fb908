/*
 * Builds the shop's cards and its skill-slot dialog as trees of HUD nodes, and registers the
 * builders as named templates. The card builders store handles to the parts that change in a
 * component on the root, so it can update them without searching by name. Weapon and skin cards
 * share EntryHead and EntryFoot and differ in their component and the rows between; the skill card
 * is laid out separately. The dialog reads SkillManager while it is being built, so the catalogue
 * must exist by then for its icons to appear.
 */
#include "game/scenes/ShopTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/StageNumber.h"
#include "game/shop/DragController.h"
#include "game/shop/DragHandler.h"
#include "game/shop/DragSlot.h"
#include "game/shop/SelectSkillDialog.h"
#include "game/shop/ShopSprites.h"
#include "game/shop/SkillManager.h"
#include "game/shop/SkillUIItem.h"
#include "game/shop/SkinUIItem.h"
#include "game/shop/WeaponUIItem.h"
#include "game/widgets/FlashNote.h"
#include "game/widgets/HudKit.h"

namespace brawler {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using engine::World;

// Children of a card are placed from its centre, so this size gives them x from -210 to 210 and y
// from -103 to 103. The offsets in the builders below are fixed numbers fitted to it: changing the
// size moves none of them.
constexpr Vec2 kCardSize{420.0f, 206.0f};
constexpr float kIconSize = 156.0f;
constexpr Color kSubtle = Color::Rgb8(206, 214, 236);

// The face of a card: a dark rounded panel that clicks.
engine::Button& Card(World& world, GameObject* parent, const std::string& name) {
    return HudKit::Button(world, *parent, name, "panel_dark", {}, kCardSize);
}

// A coin and a number, for a locked item's price.
GameObject& PriceTag(World& world, GameObject& card, Vec2 at, engine::Text*& text) {
    GameObject& tag = HudKit::Node(world, card, "PriceTag", at);
    HudKit::Plate(world, tag, "PricePlate", Color(0.0f, 0.0f, 0.0f, 0.35f), {}, {170.0f, 40.0f}, 20.0f);
    HudKit::Picture(world, tag, "PriceCoin", "coin", {-62.0f, 0.0f}, {34.0f, 34.0f});
    // The label goes out through text because the function already returns the tag. Left alignment
    // keeps the first digit beside the coin however long the price is: the coin ends at x -45 and
    // the text box starts at -42.
    text = &HudKit::Label(world, tag, "PriceText", "0", {18.0f, 0.0f}, {120.0f, 36.0f}, 26.0f, HudKit::kGold,
                          TextAlign::Left);
    return tag;
}

// The top of a weapon or skin card: the card that clicks, its icon (returned),
// state badge and name.
engine::Image& EntryHead(World& world, engine::Button& button, ShopUIItem& item, float nameY) {
    // The button's own object is the card, so the icon, badge and name hang under what is pressed.
    // The icon is returned rather than stored because the two item types keep it under different
    // names, iconImage and skinIconImage.
    GameObject& card = button.gameObject();
    item.mainButton = button;
    engine::Image& icon = HudKit::Picture(world, card, "Icon", "", {-122.0f, -12.0f}, {kIconSize, kIconSize});
    item.stateImage = HudKit::Picture(world, card, "State", "", {176.0f, -70.0f}, {46.0f, 46.0f});
    item.nameText = HudKit::Label(world, card, "Name", "", {62.0f, nameY}, {220.0f, 36.0f}, 28.0f);
    return icon;
}

// The rest of a weapon or skin card: the price tag, the description and the badges.
void EntryFoot(World& world, GameObject& card, ShopUIItem& item, float priceY) {
    // PriceTag fills this pointer, so the tag must be built before the pointer is read.
    engine::Text* price = nullptr;
    item.priceTag = PriceTag(world, card, {62.0f, priceY}, price);
    item.priceText = *price;
    item.descriptionText = HudKit::Label(world, card, "Description", "", {0.0f, 80.0f}, {400.0f, 24.0f}, 15.0f,
                                         Color::White(), TextAlign::Center, 2.0f);
    item.lockStateSprite = ShopSprites::kStateLock;
    item.unlockStateSprite = ShopSprites::kStateOwned;
    item.selectStateSprite = ShopSprites::kStateSelect;
}

// The range row takes y -43 to -13, so the name sits at -68 and the price at 20, further apart
// than on a skin card, which has no such row and uses -60 and 4.
GameObject& BuildWeaponEntry(World& world, GameObject* parent) {
    engine::Button& card = Card(world, parent, "WeaponEntry");
    GameObject& o = card.gameObject();
    auto& item = o.Add<WeaponUIItem>();
    item.iconImage = EntryHead(world, card, item, -68.0f);
    item.rangeText = HudKit::Label(world, o, "Range", "", {62.0f, -28.0f}, {220.0f, 30.0f}, 22.0f);
    EntryFoot(world, o, item, 20.0f);
    return o;
}

GameObject& BuildSkinEntry(World& world, GameObject* parent) {
    engine::Button& card = Card(world, parent, "SkinEntry");
    GameObject& o = card.gameObject();
    auto& item = o.Add<SkinUIItem>();
    item.skinIconImage = EntryHead(world, card, item, -60.0f);
    EntryFoot(world, o, item, 4.0f);
    return o;
}

// The root is a plain node with a face picture, not a button like the other cards: presses here
// belong to the buy and upgrade buttons. These are 196 wide at x -102 and 102, which leaves 8
// between them.
GameObject& BuildSkillEntry(World& world, GameObject* parent) {
    GameObject& o = HudKit::Node(world, *parent, "SkillEntry", {});
    HudKit::Picture(world, o, "Face", "panel_dark", {}, kCardSize);
    auto& item = o.Add<SkillUIItem>();
    item.skillIconImage = HudKit::Picture(world, o, "Icon", "", {-142.0f, -36.0f}, {112.0f, 112.0f});
    // Parented to the icon, so its offset counts from the icon's centre and it moves with the
    // icon.
    engine::Image& badge = HudKit::Picture(world, item.skillIconImage->gameObject(), "Count", "badge",
                                           {-44.0f, -44.0f}, {46.0f, 46.0f});
    item.numberText = HudKit::Label(world, badge.gameObject(), "Number", "0", {0.0f, -1.0f}, {44.0f, 32.0f}, 24.0f);
    item.skillName = HudKit::Label(world, o, "SkillName", "", {58.0f, -72.0f}, {280.0f, 34.0f}, 27.0f,
                                   Color::White(), TextAlign::Left);
    item.lockAtLevelText = HudKit::Label(world, o, "LockAtLevel", "", {58.0f, -38.0f}, {280.0f, 26.0f}, 18.0f,
                                         Color::White(), TextAlign::Left, 2.0f);
    item.descriptionText = HudKit::Label(world, o, "Description", "", {58.0f, -6.0f}, {280.0f, 24.0f}, 14.0f,
                                         kSubtle, TextAlign::Left, 2.0f);
    item.buyButton = HudKit::CaptionButton(world, o, "buyButton", "button_green", "Buy 0", {-102.0f, 62.0f},
                                           {196.0f, 66.0f});
    item.upgradeButton = HudKit::CaptionButton(world, o, "upgradeButton", "button_orange", "Upgrade 0",
                                               {102.0f, 62.0f}, {196.0f, 66.0f});
    // A buy the balance cannot pay: the line over the description, in the card's red.
    engine::Image& note = HudKit::Plate(world, o, "shortNote", Color::Rgb8(150, 24, 30), {58.0f, -6.0f},
                                        {290.0f, 32.0f}, 16.0f);
    // The note shares the description's centre and is a little larger, so it covers that text
    // while it shows; the pointer passes through it.
    note.raycastTarget = false;
    engine::Text& noteText = HudKit::Label(world, note.gameObject(), "shortNoteText", "", {}, {280.0f, 30.0f}, 22.0f,
                                           HudKit::kCream, TextAlign::Center, 0.0f);
    auto& flash = note.gameObject().Add<FlashNote>();
    flash.label = noteText;
    note.gameObject().SetActive(false);
    item.shortNote = flash;
    return o;
}

// --- the skill-slot dialog --------------------------------------------------------

constexpr float kSkillIcon = 112.0f;
constexpr float kSlotSize = 150.0f;

GameObject& CountBadge(World& world, GameObject& parent, Vec2 at, engine::Ref<engine::Text>& number) {
    engine::Image& badge = HudKit::Picture(world, parent, "Count", "badge", at, {46.0f, 46.0f});
    number = HudKit::Label(world, badge.gameObject(), "Number", "0", {0.0f, -1.0f}, {44.0f, 32.0f}, 24.0f);
    return badge.gameObject();
}

// Lays the icons out in a row centred on the panel: with four skills, left is -219 and the icons
// stand at -219, -73, 73 and 219. Seven icons of 112 span 988 of the board's 1000; an eighth would
// pass its edge. The row is made once from the catalogue as it stands at that moment, and without
// a SkillManager the dialog is built with no icons.
void BuildSkillIcons(World& world, GameObject& panel) {
    const SkillManager* skills = SkillManager::Instance();
    if (!skills) return;
    const int count = int(skills->skills.size());
    const float step = 146.0f;
    const float left = -step * float(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const SkillInfo& skill = skills->skills[std::size_t(i)];
        GameObject& icon = HudKit::Node(world, panel, "DragHandler-" + skill.SkillName, {left + step * float(i), -96.0f});
        auto& image = icon.Add<engine::Image>(skill.Icon);
        image.size = {kSkillIcon, kSkillIcon};
        image.raycastTarget = true;
        auto& handler = icon.Add<DragHandler>();
        handler.info = skill.SkillName;
        // Pressed (not dragged), the icon picks its skill for a slot: the keys' way.
        handler.pickButton = HudKit::Pressable(icon, image);
        CountBadge(world, icon, {44.0f, 42.0f}, handler.numberText);
        HudKit::Label(world, icon, "Name", skill.SkillName, {0.0f, 74.0f}, {140.0f, 28.0f}, 20.0f);
    }
}

// Unlike the icons, the slots step from a fixed start: -260, then -40, then 180 and so on. A
// larger SlotCount therefore extends the row to one side instead of recentring it.
void BuildSlots(World& world, GameObject& panel) {
    for (int i = 0; i < SkillManager::SlotCount; ++i) {
        GameObject& frame = HudKit::Node(world, panel, "DragSlot-" + std::to_string(i), {-260.0f + 220.0f * float(i), 130.0f});
        auto& face = frame.Add<engine::Image>("slot");
        face.size = {kSlotSize, kSlotSize};
        face.raycastTarget = true;
        auto& slot = frame.Add<DragSlot>();
        // The index counts from 0 and the label from 1, so index 0 reads SLOT 1.
        slot.SlotIndex = i;
        slot.placeButton = HudKit::Pressable(frame, face);
        slot.slotImage = HudKit::Picture(world, frame, "SlotImage", "", {}, {kSkillIcon, kSkillIcon});
        HudKit::Label(world, frame, "SlotLabel", "SLOT " + std::to_string(i + 1), {0.0f, 96.0f}, {150.0f, 30.0f}, 22.0f,
                      kSubtle);
        CountBadge(world, frame, {52.0f, 50.0f}, slot.numberText);
        slot.closeButton = HudKit::IconButton(world, frame, "closeButton", "circle_red", "close", {66.0f, -66.0f}, 56.0f);
    }
}

GameObject& BuildSelectSkillDialog(World& world, GameObject* parent) {
    GameObject& root = HudKit::Node(world, *parent, "SelectSkillDialog", {640.0f, 360.0f});
    engine::Image& dim = HudKit::Picture(world, root, "BlackScreen", "screen_dim", {}, engine::Canvas::kSize,
                                         Color(1.0f, 1.0f, 1.0f, 0.6f));
    // The dim picture is as large as the canvas and catches the pointer, so presses beside the
    // panel do not reach the shop behind the dialog.
    dim.raycastTarget = true;
    GameObject& panel = HudKit::Node(world, root, "Panel", {0.0f, 20.0f});
    HudKit::Picture(world, panel, "Board", "panel_dark", {}, {1000.0f, 590.0f});
    engine::Image& ribbon = HudKit::Picture(world, panel, "Title", "ribbon", {0.0f, -290.0f}, {520.0f, 108.0f});
    HudKit::Label(world, ribbon.gameObject(), "TitleText", "SKILL SLOTS", {0.0f, -12.0f}, {420.0f, 66.0f}, 48.0f);

    auto& dialog = root.Add<SelectSkillDialog>();
    GameObject& stage = HudKit::Node(world, panel, "Stage", {-400.0f, -230.0f});
    HudKit::Label(world, stage, "StageLabel", "LEVEL", {0.0f, -40.0f}, {120.0f, 28.0f}, 22.0f, kSubtle);
    auto& number = stage.Add<StageNumber>();
    number.numbers = StageNumber::DigitSprites();
    // numberOne is the tens digit and numberTwo the units; the starting sprites read 01.
    number.numberOne = HudKit::Picture(world, stage, "Tens", "digit_0", {-20.0f, 0.0f}, {40.0f, 54.0f});
    number.numberTwo = HudKit::Picture(world, stage, "Units", "digit_1", {20.0f, 0.0f}, {40.0f, 54.0f});
    dialog.descriptionText = HudKit::Label(world, panel, "DescriptionText", "", {0.0f, -200.0f}, {600.0f, 30.0f},
                                           22.0f, kSubtle);
    HudKit::Label(world, panel, "Hint", "DRAG A SKILL INTO A SLOT", {0.0f, 10.0f}, {600.0f, 30.0f}, 24.0f, HudKit::kGold);

    BuildSkillIcons(world, panel);
    BuildSlots(world, panel);
    // The buttons sit directly under the dialog, so a script names them
    // "SelectSkillDialog/closeButton" apart from the slots' own.
    dialog.closeButton = HudKit::IconButton(world, root, "closeButton", "circle_red", "close", {470.0f, -240.0f}, 76.0f);
    // Both buttons are placed from the root, not from the panel, which is shifted by 20: moving
    // the panel leaves them where they are.
    dialog.playButton = HudKit::CaptionButton(world, root, "playButton", "button_green", "PLAY", {390.0f, 240.0f},
                                              {200.0f, 76.0f}, "play");

    // The ghost is drawn last, above everything it passes over, and lets the
    // pointer through to the slot under it.
    engine::Image& ghost = HudKit::Picture(world, root, "DragObject", "", {}, {kSkillIcon, kSkillIcon},
                                           Color(1.0f, 1.0f, 1.0f, 0.85f));
    auto& controller = root.Add<DragController>();
    controller.DragObject = ghost.gameObject();
    return root;
}

} // namespace

void RegisterShopTemplates() {
    // The four names are registered together, so the first one stands for them all. A new template
    // belongs below this check, and Shop/WeaponEntry must not be registered elsewhere first, or
    // the other three would be skipped.
    if (engine::Templates::Has("Shop/WeaponEntry")) return;
    engine::Templates::Register("Shop/WeaponEntry", BuildWeaponEntry);
    engine::Templates::Register("Shop/SkinEntry", BuildSkinEntry);
    engine::Templates::Register("Shop/SkillEntry", BuildSkillEntry);
    engine::Templates::Register("Shop/SelectSkillDialog", BuildSelectSkillDialog);
}

} // namespace brawler
