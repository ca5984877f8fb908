/*
 * Runs one share sheet at a time and turns its answer into a result, copying the plain text when
 * asked to.
 */
#include "engine/services/DesktopSharingClient.h"

#include "engine/services/Clipboard.h"

namespace engine {

void DesktopSharingClient::ShowShareSheet(const ShareContent& content, Callback done) {
    if (sheet_ && sheet_->IsOpen()) {
        if (done) done(ServiceResult::Error("A share sheet is already open"));
        return;
    }
    // Captured by value, so the answer does not depend on the caller's content still existing.
    const std::string plain = content.Plain();
    sheet_ = ShareSheet::Open(content, outcome_(), [plain, done = std::move(done)](bool copy) {
        ServiceResult result = ServiceResult::Error(kCancelledMessage);
        if (copy) {
            const std::string error = Clipboard::SetText(plain);
            result = error.empty() ? ServiceResult::Success() : ServiceResult::Error("Could not copy: " + error);
        }
        if (done) done(result);
    });
}

} // namespace engine
