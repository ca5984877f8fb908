/*
 * Start wires the share button to Share, which builds the content, opens the share sheet and
 * leaves the rest to a callback. The outcome comes back through PrintSharingResult, which shows
 * and logs the same text. OnDestroy undoes the wiring.
 */
#include "game/services/SharingController.h"

#include "engine/core/Log.h"
#include "engine/services/MessageDialog.h"
#include "engine/services/SocialServices.h"
#include "engine/store/SettingsStore.h"

namespace brawler {

void SharingController::Start() {
    if (m_SystemSharingDialog) m_SystemSharingDialog->onClick.Add(this, &SharingController::Share);
}

void SharingController::OnDestroy() {
    if (m_SystemSharingDialog) m_SystemSharingDialog->onClick.Remove(this, &SharingController::Share);
}

std::string SharingController::StoreLink() {
    // The default covers both an entry that is unset and one stored as an empty string.
    const std::string link = engine::SettingsStore::Current().GetString(kLinkKey, kDefaultLink);
    return link.empty() ? kDefaultLink : link;
}

engine::ShareContent SharingController::MakeSharingBuilder() const {
    engine::ShareContent content;
    content.SetText(kSlogan).SetLink(StoreLink()).AddImage(
        engine::ShareImage::Plain(engine::Color::Rgb8(255, 0, 0), kImageSize, kImageSize));
    return content;
}

void SharingController::Share() {
    // The callback can run after this component is gone, so it holds a Ref and tests it before
    // use.
    const engine::Ref<SharingController> self(this);
    engine::SocialServices::Sharing()->ShowShareSheet(MakeSharingBuilder(), [self](const engine::ServiceResult& r) {
        if (self) self->PrintSharingResult(r);
    });
}

void SharingController::PrintSharingResult(const engine::ServiceResult& result) {
    const std::string text = result.IsSuccess() ? "Sharing Completed." : "Failed to share: " + result.message;
    engine::MessageDialog::Show("Result", text);
    engine::Log::Info(text);
}

} // namespace brawler
