#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/services/GameServiceOutcome.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/SharingClient.h"

namespace engine {

// The desktop share sheet's client: Copy puts the text and the link on the clipboard
// and reports success; Cancel reports an error saying the player cancelled.
class DesktopSharingClient : public SharingClient, public Object {
public:
    static constexpr const char* kCancelledMessage = "The player cancelled sharing";

    explicit DesktopSharingClient(std::function<ShareOutcome()> outcome) : outcome_(std::move(outcome)) {}
    void ShowShareSheet(const ShareContent& content, Callback done) override;

private:
    std::function<ShareOutcome()> outcome_;
    Ref<ShareSheet> sheet_;
};

} // namespace engine
