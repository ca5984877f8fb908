#include "game/shop/SkillUIItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shop/ShopSceneController.h"
#include "game/shop/SkillManager.h"

namespace brawler {

void SkillUIItem::Awake() {
    if (buyButton) buyButton->onClick.Add(this, &SkillUIItem::OnBuyClick);
    if (upgradeButton) upgradeButton->onClick.Add(this, &SkillUIItem::OnUpgradeClick);
}

void SkillUIItem::OnDestroy() {
    if (buyButton) buyButton->onClick.Remove(this, &SkillUIItem::OnBuyClick);
    if (upgradeButton) upgradeButton->onClick.Remove(this, &SkillUIItem::OnUpgradeClick);
}

// The card keeps only the name, so it holds no pointer into the catalogue between clicks. The
// result is null when the manager or the skill is missing.
const SkillInfo* SkillUIItem::Skill() const {
    const SkillManager* manager = SkillManager::Instance();
    return manager ? manager->GetSkillInfoByName(skill) : nullptr;
}

// Searches inactive children too, so a hidden button still gets its caption.
void SkillUIItem::SetCaption(const engine::Ref<engine::Button>& button, const std::string& caption) {
    if (!button) return;
    if (auto* label = button->gameObject().GetInChildren<engine::Text>(true))
        ShopSceneController::SetFittedText(*label, caption, kCaptionSize);
}

// May be called repeatedly; it sets texts, icons and button states again from the current values.
void SkillUIItem::Setup(const SkillInfo& info) {
    if (skill != info.SkillName) {
        // Named after the skill, so a script can tap its buttons.
        gameObject().SetName("skill-" + info.SkillName);
        if (buyButton) buyButton->gameObject().SetName("skillBuy-" + info.SkillName);
        if (upgradeButton) upgradeButton->gameObject().SetName("skillUpgrade-" + info.SkillName);
    }
    skill = info.SkillName;
    // Starts from the label's present size, so a description shrunk once keeps that size on later
    // refreshes.
    if (descriptionText) ShopSceneController::SetFittedText(*descriptionText, info.Description, descriptionText->style.size);
    if (skillIconImage) skillIconImage->SetSprite(info.Icon);
    SetCaption(buyButton, "Buy " + std::to_string(info.Price));
    if (numberText) numberText->SetText(std::to_string(info.Number()));
    // A locked skill disables both buttons, shows the greyed icon and leaves the level out of its
    // name.
    if (info.Islock()) {
        if (buyButton) buyButton->SetInteractable(false);
        if (upgradeButton) upgradeButton->SetInteractable(false);
        if (lockAtLevelText) {
            lockAtLevelText->SetColor(kLockedRed);
            lockAtLevelText->SetText("(Requip level " + std::to_string(info.UnlockLevel) + " to unlock)");
        }
        if (skillIconImage) skillIconImage->SetSprite(info.DisalbeIcon);
        if (skillName) skillName->SetText(info.SkillName);
    } else {
        if (skillName) skillName->SetText(info.SkillName + " (l.v " + std::to_string(info.CurrentLevel()) + ")");
        if (lockAtLevelText) {
            lockAtLevelText->SetColor(kUnlockedGreen);
            lockAtLevelText->SetText("(Unlocked)");
        }
        if (skillIconImage) skillIconImage->SetSprite(info.Icon);
        if (buyButton) buyButton->SetInteractable(true);
    }
    // Runs after the lock branch because the upgrade button depends on both lock and level. A
    // locked skill still shows the upgrade price, but its button stays disabled.
    if (const UpgradeSkillInfo* next = info.GetNextUpgrade()) {
        // Only an available skill may be upgraded.
        if (upgradeButton && !info.Islock()) upgradeButton->SetInteractable(true);
        SetCaption(upgradeButton, "Upgrade " + std::to_string(next->Price));
    } else {
        // At the top of the ladder there is no price to show, so the caption says so and the
        // button is disabled.
        if (upgradeButton) upgradeButton->SetInteractable(false);
        SetCaption(upgradeButton, "Max Level");
    }
}

// What is for sale is read inside the payment, not from the entry on screen: another
// copy of the game on the same save may have upgraded the skill since it was drawn,
// so the level bought and its price are the stored ones. A locked skill is never for
// sale, whatever reaches these handlers.
void SkillUIItem::OnBuyClick() {
    const SkillInfo* info = Skill();
    if (!info) return;
    // Not one more than the count can hold, which would take the coins for nothing.
    if (info->IsFull()) {
        engine::Log::Warning(info->SkillName + " is at its most (" + std::to_string(SkillInfo::kMostNumber) +
                             "); nothing was bought and no coins were taken");
        Setup(*info);
        return;
    }
    const Wallet::Purchase outcome = Wallet::Buy(
        [info]() -> std::optional<Wallet::Coins> {
            if (info->Islock() || info->IsFull()) return std::nullopt;
            return info->Price;
        },
        [info] { info->Number(info->Number() + 1); });
    Setup(*info);
    AnswerShort(outcome, buyButton);
}

void SkillUIItem::OnUpgradeClick() {
    const SkillInfo* info = Skill();
    if (!info) return;
    const Wallet::Purchase outcome = Wallet::Buy(
        [info]() -> std::optional<Wallet::Coins> {
            const UpgradeSkillInfo* next = info->GetNextUpgrade();
            if (!next || info->Islock()) return std::nullopt;
            return next->Price;
        },
        [info] { info->CurrentLevel(info->CurrentLevel() + 1); });
    Setup(*info);
    AnswerShort(outcome, upgradeButton);
}

void SkillUIItem::AnswerShort(Wallet::Purchase outcome, const engine::Ref<engine::Button>& pressed) const {
    if (outcome != Wallet::Purchase::Short || !shortNote) return;
    shortNote->Answer("Not enough coins", pressed ? &pressed->gameObject() : nullptr);
}

} // namespace brawler
