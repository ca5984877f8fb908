#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Process.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/RewardedClaims.h"

namespace brawler {

// What the level-won, level-lost and endless result dialogs have in common: a showing
// of a payout, the offer to double it by a rewarded advertisement (credited once per
// showing under a once-only key, so a video reported twice or a second callback pays
// nothing more), the buttons' binding, and the ways home and to the shop. Each dialog
// keeps its own buttons, payout and whatever its rules add.
class ResultDialog : public engine::Component {
public:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsShown() const { return shown_; }
    bool Doubled() const { return doubled_; }

protected:
    // Where one result dialog differs from the others in what they share.
    struct Kind {
        RewardedClaimant claimant;
        RewardedClaims::Flag flag;
        // Starts this dialog's once-only doubling keys.
        const char* doubleKeyPrefix;
        // A fresh dialog owes no doubling asked for in an earlier scene.
        bool lowerFlagAtCreation;
    };
    // A button and what its click does.
    struct Binding {
        engine::Ref<engine::Button> button;
        std::function<void()> action;
    };

    explicit ResultDialog(const Kind& kind) : kind_(kind) {}

    virtual std::vector<Binding> Bindings() = 0;
    virtual engine::Ref<engine::Button> DoubleButton() const = 0;
    virtual engine::Ref<engine::Text> CoinLabel() const = 0;
    virtual int& Payout() = 0;

    // A new showing of payout: the dialog comes up with the amount, and with the
    // doubling offer unless there is nothing to double.
    void Present(int payout);
    // The rewarded advertisement this dialog asked for was watched to the end.
    void PayDoubling();
    // The doubling button: a rewarded advertisement, once per showing.
    void AskDoubling();
    void GoHome() const;
    // Whether the shop scene could be loaded.
    bool GoShop() const;
    // Hands coins to the scene's coin counter, which counts them into the balance.
    static void CountIn(int coins);

private:
    void Bind(bool on);
    int& Flag() const { return kind_.flag(); }

    Kind kind_;
    std::string doubleKey_;
    bool shown_ = false;
    bool doubled_ = false;
    bool bound_ = false;

    struct State {
        // Showings so far: with the time, it names each showing's doubling for good.
        unsigned showings = 0;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }
};

} // namespace brawler
