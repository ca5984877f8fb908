/*
 * Builds the share sheet from SheetKit pieces and turns one choice into one callback. Open lays
 * out the overlay, preview and buttons, then puts the component on the root and wires the buttons
 * to it. A tap or the timer in Update ends in Choose, which destroys the sheet and reports.
 * closed_ guards that path, so a second choice is ignored.
 */
#include "engine/services/ShareSheet.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/SheetKit.h"

namespace engine {

ShareSheet& ShareSheet::Open(const ShareContent& content, ShareOutcome outcome, Chosen chosen) {
    using K = SheetKit;
    GameObject& root = K::Overlay("ShareSheet", K::kSheetSortOrder);
    GameObject& card = K::Card(root, "shareCard", {0.0f, 110.0f}, {860.0f, 460.0f}, K::kCard, 28.0f).gameObject();
    K::Label(card, "shareHeading", "Share", {0.0f, -186.0f}, {400.0f, 44.0f}, 34.0f, K::kInk, TextAlign::Center,
             true);
    K::Card(card, "shareRule", {0.0f, -156.0f}, {800.0f, 2.0f}, Color::Rgb8(220, 222, 230), 0.0f).raycastTarget = false;

    // The preview: the images as the sheet's thumbnail, then the text and the link.
    Image& preview = K::Card(card, "sharePreview", {0.0f, -46.0f}, {800.0f, 180.0f}, Color::Rgb8(236, 238, 244), 18.0f);
    preview.raycastTarget = false;
    float x = -340.0f;
    for (std::size_t i = 0; i < content.images.size(); ++i) {
        const ShareImage& picture = content.images[i];
        // Shown at twice its pixels, so a small icon still reads.
        const Vec2 size{float(std::clamp(picture.width, 1, 96)) * 2.0f, float(std::clamp(picture.height, 1, 96)) * 2.0f};
        Image& image = K::Card(preview.gameObject(), "shareImage" + std::to_string(i), {x + size.x * 0.5f, 0.0f}, size,
                               picture.color, 0.0f);
        image.raycastTarget = false;
        x += size.x + 20.0f;
    }
    // The text takes the width the images leave, ending 20 short of the preview's right edge at
    // 400. One image 32 pixels wide moves x from -340 to -256, so textLeft is -246 and textWidth
    // 626, room for 32 capitals a line.
    const float textLeft = x + 10.0f;
    const float textWidth = 400.0f - textLeft - 20.0f;
    const std::vector<std::string> lines = K::Wrap(content.text, textWidth, 26.0f, 0.75f);
    // Three lines at -54, -20 and 14 stay clear of the link at 60; further text is not shown.
    for (std::size_t i = 0; i < lines.size() && i < 3; ++i)
        K::Label(preview.gameObject(), "shareText" + std::to_string(i), lines[i],
                 {textLeft + textWidth * 0.5f, -54.0f + 34.0f * float(i)}, {textWidth, 32.0f}, 26.0f, K::kInk,
                 TextAlign::Left, true);
    K::Label(preview.gameObject(), "shareLink", content.link, {textLeft + textWidth * 0.5f, 60.0f},
             {textWidth, 30.0f}, 22.0f, K::kAccent, TextAlign::Left);

    Button& cancel = K::Action(card, kCancelButton, "Cancel", {-190.0f, 150.0f}, {320.0f, 76.0f},
                               Color::Rgb8(226, 228, 236), K::kInk);
    Button& copy = K::Action(card, kCopyButton, "Copy", {190.0f, 150.0f}, {320.0f, 76.0f}, K::kAccent);

    auto& sheet = root.Add<ShareSheet>();
    sheet.outcome_ = outcome;
    sheet.chosen_ = std::move(chosen);
    copy.onClick.Add(&sheet, &ShareSheet::Copy);
    cancel.onClick.Add(&sheet, &ShareSheet::Cancel);
    return sheet;
}

// Closes without an answer: the callback is dropped, and closed_ keeps a late Update or tap from
// choosing.
void ShareSheet::CloseAll() {
    if (!World::HasCurrent()) return;
    for (ShareSheet* sheet : World::Current().FindObjectsOfType<ShareSheet>(true)) {
        sheet->closed_ = true;
        sheet->chosen_ = nullptr;
        World::Current().Destroy(sheet->gameObject());
    }
}

// Unscaled time lets the sheet answer while game time stands still. An outcome other than Copy or
// Interactive answers as a cancel.
void ShareSheet::Update() {
    if (closed_ || outcome_ == ShareOutcome::Interactive) return;
    elapsed_ += Time::UnscaledDeltaTime();
    if (elapsed_ >= kAnswerSeconds) Choose(outcome_ == ShareOutcome::Copy);
}

void ShareSheet::Choose(bool copy) {
    if (closed_) return;
    closed_ = true;
    gameObject().world().Destroy(gameObject());
    // The callback moves to a local and runs last, so it needs nothing from the component and
    // finds the sheet already closed.
    const Chosen chosen = std::move(chosen_);
    chosen_ = nullptr;
    if (chosen) chosen(copy);
}

} // namespace engine
