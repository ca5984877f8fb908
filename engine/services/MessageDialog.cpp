/*
 * Builds a modal message box from plain UI objects and runs a callback when it is confirmed. Show
 * makes a canvas root with a dimming image and a card, then adds the dialog component to that root
 * and ties the button to Ok. Ok destroys the root, which takes the dim and the card with it, and
 * then calls back.
 */
#include "engine/services/MessageDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpritePalette.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Places the label relative to its parent. The text is returned so that a caller can style it
// further, as Show does for the outline of the OK caption.
Text& CardLabel(World& world, GameObject& parent, const std::string& name, const std::string& value, float size,
                Vec2 at, Vec2 box, Color colour) {
    GameObject& o = world.Create(name, &parent);
    auto& text = o.Add<Text>(value, size, colour);
    text.size = box;
    o.transform().localPosition = at;
    return text;
}

} // namespace

MessageDialog& MessageDialog::Show(World& world, const std::string& title, const std::string& text,
                                   std::function<void()> onOk) {
    GameObject& root = world.Create("MessageDialog");
    root.SetPersistent(true);
    root.Add<Canvas>().sortOrder = kSortOrder;
    GameObject& dimObject = world.Create("messageDim", &root);
    auto& dim = dimObject.Add<Image>();
    dim.size = Canvas::kSize;
    dim.color = Color(0.02f, 0.02f, 0.06f, 0.7f);
    dim.raycastTarget = true; // modal: the game behind gets no taps
    dimObject.transform().localPosition = Canvas::kSize * 0.5f;

    // The card is as wide as its longer line needs, within the screen.
    const float width = std::clamp(float(std::max(title.size(), text.size())) * 17.0f + 120.0f, 460.0f, 1100.0f);
    GameObject& card = world.Create("messageCard", &root);
    auto& face = card.Add<Image>("panel");
    // A longest line of 30 characters gives 30 * 17 + 120 = 630. Lines of up to 20 characters get
    // the minimum of 460, and from 58 on the width stays at 1100.
    face.size = {width, 300.0f};
    card.transform().localPosition = Canvas::kSize * 0.5f;
    // Starts small and springs to full size, on unscaled time so that it also plays while the game
    // is paused.
    card.transform().localScale = {0.6f, 0.6f};
    Tweens::Scale(card, 1.0f, 0.2f).SetEase(Ease::OutBack).SetUnscaled();

    CardLabel(world, card, "messageTitle", title, 40.0f, {0.0f, -90.0f}, {width - 60.0f, 50.0f},
              SpritePalette::kInk);
    CardLabel(world, card, "messageText", text, 28.0f, {0.0f, -22.0f}, {width - 60.0f, 40.0f},
              SpritePalette::kInk);

    GameObject& ok = world.Create(kOkButtonName, &card);
    auto& okFace = ok.Add<Image>("button_green");
    okFace.size = {220.0f, 84.0f};
    ok.transform().localPosition = {0.0f, 86.0f};
    Text& caption = CardLabel(world, ok, "messageOkLabel", "OK", 36.0f, {0.0f, -3.0f}, {200.0f, 60.0f},
                              SpritePalette::kWhite);
    caption.style.outline = SpritePalette::Rim(SpritePalette::kGreen);
    caption.style.outlineWidth = 3.0f;

    auto& dialog = root.Add<MessageDialog>();
    dialog.title_ = title;
    dialog.text_ = text;
    dialog.onOk_ = std::move(onOk);
    ok.Add<Button>().onClick.Add(&dialog, &MessageDialog::Ok);
    return dialog;
}

// A second press finds closed_ set and does nothing.
void MessageDialog::Ok() {
    if (closed_) return;
    closed_ = true;
    gameObject().world().Destroy(gameObject());
    // The callback comes last and is moved out of the member first, so it may open another dialog
    // without finding this one still waiting for an answer.
    if (auto callback = std::exchange(onOk_, nullptr)) callback();
}

} // namespace engine
