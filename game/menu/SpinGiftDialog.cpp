/*
 * Carries a wheel prize from spin to payment: Promise records the debt as the spin starts, Show
 * presents the prize afterwards, and OK hands the debt to the wallet and hides the dialog. The
 * debt lives in prize_, apart from the type that is displayed.
 */
#include "game/menu/SpinGiftDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/menu/SpinItem.h"
#include "game/ui/WheelSprites.h"

namespace brawler {

void SpinGiftDialog::Awake() {
    if (okButton) okButton->onClick.Add(this, &SpinGiftDialog::OnOkButtonClicked);
}

// A dialog that goes unanswered still pays: the player won it.
void SpinGiftDialog::OnDestroy() {
    if (okButton) okButton->onClick.Remove(this, &SpinGiftDialog::OnOkButtonClicked);
    prize_.Settle();
}

bool SpinGiftDialog::Promise(SpinItemType prize, const std::function<bool()>& decide) {
    return prize_.DecideIf(SpinItemCoins(prize), decide);
}

void SpinGiftDialog::Show(const SpinItem& spinItem) {
    ShowDescription(spinItem.Type);
    gameObject().SetActive(true);
    type = spinItem.Type;
    // The text says how many coins ("+ 50 Coins"): the picture shows the pile alone.
    const int coins = SpinItemCoins(spinItem.Type);
    // Prizes worth 0 coins have no pile to show and fall back to the icon of their own sector.
    if (iconImage && coins > 0) iconImage->SetSprite(WheelSprites::PileSprite(coins));
    else if (iconImage && spinItem.spinIcon) iconImage->SetSprite(spinItem.spinIcon->sprite);
    if (content) engine::Tweens::Scale(*content, 1.0f, scaleDuration);
}

void SpinGiftDialog::OnOkButtonClicked() {
    Gift(type);
    Hide();
}

// The argument is not used: what gets paid is what Promise recorded.
void SpinGiftDialog::Gift(SpinItemType) { Wallet::PayOwed(prize_.HandOver()); }

void SpinGiftDialog::ShowDescription(SpinItemType info) {
    if (descriptionText) descriptionText->SetText(SpinItemText(info));
}

void SpinGiftDialog::Hide() { gameObject().SetActive(false); }

} // namespace brawler
