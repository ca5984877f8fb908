#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/services/GameServiceOutcome.h"
#include "engine/services/ShareContent.h"

namespace engine {

// The desktop share sheet, over the game: the text, the link and the images, with
// Copy ("shareCopyButton") and Cancel ("shareCancelButton"). Unless the outcome is
// Interactive it answers by itself after kAnswerSeconds of unscaled time. It
// reports the choice once and closes.
class ShareSheet : public Component {
public:
    using Chosen = std::function<void(bool copy)>;
    static constexpr float kAnswerSeconds = 0.6f;
    static constexpr const char* kCopyButton = "shareCopyButton";
    static constexpr const char* kCancelButton = "shareCancelButton";

    static ShareSheet& Open(const ShareContent& content, ShareOutcome outcome, Chosen chosen);
    static void CloseAll();

    void Copy() { Choose(true); }
    void Cancel() { Choose(false); }
    bool IsOpen() const { return !closed_; }
    void Update() override;

private:
    void Choose(bool copy);

    ShareOutcome outcome_ = ShareOutcome::Copy;
    Chosen chosen_;
    float elapsed_ = 0.0f;
    bool closed_ = false;
};

} // namespace engine
