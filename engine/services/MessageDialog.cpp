#include "engine/services/MessageDialog.h"

#include "engine/core/World.h"
#include "engine/services/SheetKit.h"

namespace engine {
namespace {

constexpr float kFontSize = 26.0f;
constexpr float kLineHeight = 36.0f;

int g_stacked = 0; // each dialog goes above the one before

} // namespace

MessageDialog& MessageDialog::Show(const std::string& title, const std::string& text) {
    using K = SheetKit;
    GameObject& root = K::Overlay("MessageDialog", K::kDialogSortOrder + (g_stacked++ % 300), 0.35f);
    const std::vector<std::string> lines = K::Wrap(text, kWidth - 80.0f, kFontSize);
    const float textHeight = float(lines.size()) * kLineHeight;
    const float height = 96.0f + textHeight + 110.0f;
    GameObject& card = K::Card(root, "messageCard", {0.0f, 0.0f}, {kWidth, height}, K::kCard, 18.0f).gameObject();
    const float top = -height * 0.5f;
    K::Label(card, "messageTitle", title, {0.0f, top + 48.0f}, {kWidth - 60.0f, 40.0f}, 32.0f, K::kInk,
             TextAlign::Center, true);
    for (std::size_t i = 0; i < lines.size(); ++i)
        K::Label(card, "messageText" + std::to_string(i), lines[i],
                 {0.0f, top + 104.0f + kLineHeight * (float(i) + 0.5f)}, {kWidth - 60.0f, kLineHeight}, kFontSize,
                 K::kMuted);
    K::Card(card, "messageRule", {0.0f, height * 0.5f - 84.0f}, {kWidth, 2.0f}, Color::Rgb8(220, 222, 230), 0.0f)
        .raycastTarget = false;
    Button& ok = K::Action(card, kOkButton, "OK", {0.0f, height * 0.5f - 42.0f}, {260.0f, 64.0f}, K::kCard,
                           K::kAccent);
    auto& dialog = root.Add<MessageDialog>();
    dialog.title_ = title;
    dialog.text_ = text;
    ok.onClick.Add(&dialog, &MessageDialog::Close);
    return dialog;
}

std::vector<MessageDialog*> MessageDialog::OpenDialogs() {
    std::vector<MessageDialog*> open;
    if (!World::HasCurrent()) return open;
    for (MessageDialog* dialog : World::Current().FindObjectsOfType<MessageDialog>(true))
        if (!dialog->closed_) open.push_back(dialog);
    return open;
}

void MessageDialog::CloseAll() {
    for (MessageDialog* dialog : OpenDialogs()) dialog->Close();
}

void MessageDialog::Close() {
    if (closed_) return;
    closed_ = true;
    gameObject().world().Destroy(gameObject());
}

} // namespace engine
