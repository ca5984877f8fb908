#pragma once
#include <string>
#include <vector>

#include "engine/services/DesktopInAppClient.h"
#include "engine/services/InAppService.h"
#include "engine/services/MessageDialog.h"
#include "engine/services/PurchaseSheet.h"
#include "engine/services/SocialServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/services/PurchaseIAP.h"
#include "game/services/PurchaseNotice.h"
#include "ui_game/HudFixture.h"

namespace services_test {

// The interface fixture with the store, game service and share sheet reset to their
// desktop providers, plus the store front of a scene and what the player was shown.
class ServicesFixture : public hud_test::HudFixture {
protected:
    // A new scene's store front; connected after the store's delay unless asked not to.
    brawler::PurchaseIAP& Front(bool waitForConnect = true) {
        brawler::PurchaseIAP& front = world().Create("PurchaseIAP").Add<brawler::PurchaseIAP>();
        Frame(); // Start: observer set, connect asked
        if (waitForConnect) Seconds(engine::DesktopInAppClient::kConnectSeconds + 0.1f);
        return front;
    }
    // Through the sheet (answered by the outcome) to the store's report.
    void WaitForStore() {
        Seconds(engine::PurchaseSheet::kAnswerSeconds + engine::DesktopInAppClient::kProcessSeconds + 0.2f);
    }
    static std::vector<engine::StoreTransaction> Transactions() { return engine::InAppService::Record()->All(); }
    static std::vector<std::string> DialogTexts(const std::string& title) {
        std::vector<std::string> texts;
        for (const engine::MessageDialog* d : engine::MessageDialog::OpenDialogs())
            if (d->Title() == title) texts.push_back(d->Message());
        for (const brawler::PurchaseNotice* n : brawler::PurchaseNotice::Open())
            if (n->Title() == title) texts.push_back(n->Message());
        return texts;
    }
    // The text of the active label of that name.
    static std::string TextOf(const std::string& name) {
        const engine::GameObject* o = engine::EventSystem::FindByName(name);
        const auto* text = o ? o->Get<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static void Outcome(engine::StoreOutcome outcome) { engine::InAppService::SetOutcome(outcome); }
};

} // namespace services_test
