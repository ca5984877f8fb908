#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace brawler {

// The game's own notice of a store transaction, in its dialog style: the title on a
// ribbon, the coins a pack brings beside a coin, the store's text and OK
// ("purchaseNoticeOkButton"). It stays over the next scene, as the store's own
// dialogs do. A notice of a purchase this copy of the game asked for holds the
// screen until OK; one that arrives unasked (a purchase another copy made on the same
// save, delivered again at connect) catches no taps and goes by itself after
// kPassingSeconds, so it never takes a press meant for the screen under it.
class PurchaseNotice : public engine::Component {
public:
    static constexpr const char* kOkButton = "purchaseNoticeOkButton";
    static constexpr float kPassingSeconds = 3.0f;

    // coins 0 shows no coin row.
    static PurchaseNotice& Show(const std::string& title, const std::string& message, int coins, bool holds);
    // Open notices, oldest first.
    static std::vector<PurchaseNotice*> Open();
    static void CloseAll();

    const std::string& Title() const { return title_; }
    const std::string& Message() const { return message_; }
    int Coins() const { return coins_; }
    bool Holds() const { return holds_; }
    void Close();

    void Update() override;

private:
    std::string title_;
    std::string message_;
    int coins_ = 0;
    bool holds_ = true;
    bool closed_ = false;
    float shown_ = 0.0f;
};

} // namespace brawler
