/*
 * Follows coin pack purchases from the press on the store front to the coins in the wallet. A
 * press opens a sheet, the store's answer settles a transaction on its record, and the observer
 * credits the pack under a key made from the transaction's id and then finishes the transaction.
 * The record and the wallet outlive a store front, so calling Front() again plays the part of a
 * later connect, which delivers open transactions once more. The wallet key keeps such repeats,
 * and restores, from paying twice.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/services/InAppService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widget.h"
#include "game/core/Wallet.h"
#include "game/services/CoinPacks.h"
#include "game/services/PurchaseNotice.h"
#include "game/services/TransactionObserverIAP.h"
#include "services_game/ServicesFixture.h"
#include "support/RefusingStore.h"
#include "support/TestNames.h"

namespace services_test {
namespace {

using engine::StoreOutcome;
using engine::TransactionState;

// The trailing dot belongs to the identifier; without it no pack matches.
constexpr const char* k26000 = "tarnwickbrawler_iap_26000coins.";

class CoinPackPurchaseTest : public ServicesFixture {};

TEST_F(CoinPackPurchaseTest, BuyingThe26000PackAddsExactly26000AndFinishesTheTransaction) {
    Outcome(StoreOutcome::Approve);
    // Starting from 140 and not 0 shows that the pack is added to the balance and does not replace
    // it.
    SetCoins(140);
    brawler::PurchaseIAP& front = Front();
    ASSERT_TRUE(front.StoreActive());
    front.IAP2();
    Frame();
    EXPECT_TRUE(Shown(engine::PurchaseSheet::kBuyButton));
    EXPECT_EQ(Coins(), 140); // nothing before the store reports the purchase
    WaitForStore();
    EXPECT_EQ(Coins(), 140 + 26000);
    const auto record = Transactions();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].productId, k26000);
    EXPECT_EQ(record[0].state, TransactionState::Purchased);
    EXPECT_TRUE(record[0].finished);
    // The key of this transaction must be marked as spent, since that mark is what stops a second
    // credit when the store reports it again.
    EXPECT_TRUE(brawler::Wallet::Used(brawler::TransactionObserverIAP::OnceKey(record[0].id)));
    EXPECT_EQ(DialogTexts("Transaction Updated."),
              std::vector<std::string>{"ProductId: tarnwickbrawler_iap_26000coins. TransactionId: " + record[0].id +
                                       ". State: Purchased"});
    EXPECT_EQ(log().Count("transaction.State: Purchased"), 1);
}

// What one answer at the sheet must leave behind: the transaction's state, whether it is closed,
// and the balance, which starts at 0.
struct SheetCase {
    StoreOutcome outcome;
    TransactionState state;
    bool finished;
    int coins;
};

void PrintTo(const SheetCase& c, std::ostream* out) {
    *out << "the sheet answers " << engine::StoreOutcomeName(c.outcome);
}

std::string SheetName(const ::testing::TestParamInfo<SheetCase>& info) {
    return testing_support::NamePart(engine::StoreOutcomeName(info.param.outcome));
}

class CoinPackSheetTest : public CoinPackPurchaseTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(CoinPackSheetTest, TheAnswerAtTheSheetDecidesTheTransaction) {
    Outcome(GetParam().outcome);
    brawler::PurchaseIAP& front = Front();
    front.IAP1();
    WaitForStore();
    const auto record = Transactions();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].state, GetParam().state);
    EXPECT_EQ(record[0].finished, GetParam().finished);
    EXPECT_EQ(Coins(), GetParam().coins);
    const auto texts = DialogTexts("Transaction Updated.");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(std::string("State: ") + engine::TransactionStateName(GetParam().state)),
              std::string::npos);
}

// Failed transactions are finished too, so the store has no reason to deliver them again; Deferred
// has to remain deliverable for a later connect.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CoinPackSheetTest,
    ::testing::Values(SheetCase{StoreOutcome::Approve, TransactionState::Purchased, true, 5000},
                      SheetCase{StoreOutcome::Cancel, TransactionState::Failed, true, 0},
                      SheetCase{StoreOutcome::Fail, TransactionState::Failed, true, 0},
                      // Waiting for approval: open, and nothing paid yet.
                      SheetCase{StoreOutcome::Defer, TransactionState::Deferred, false, 0}),
    SheetName);

TEST_F(CoinPackPurchaseTest, ThePlayerAnswersTheSheetWhenNobodyElseDoes) {
    Outcome(StoreOutcome::Interactive);
    Front().IAP4();
    // The other outcomes settle the sheet without a click; Interactive must still have it up after
    // 3 s.
    Seconds(3.0f);
    EXPECT_TRUE(Shown(engine::PurchaseSheet::kBuyButton)); // still waiting
    ASSERT_TRUE(Click(engine::PurchaseSheet::kBuyButton));
    WaitForStore();
    EXPECT_EQ(Coins(), 300000);
}

struct DeferredCase {
    StoreOutcome later;
    TransactionState state;
    int coins;
};

void PrintTo(const DeferredCase& c, std::ostream* out) {
    *out << "later the store answers " << engine::StoreOutcomeName(c.later);
}

std::string DeferredName(const ::testing::TestParamInfo<DeferredCase>& info) {
    return testing_support::NamePart(engine::StoreOutcomeName(info.param.later));
}

class CoinPackDeferredTest : public CoinPackPurchaseTest, public ::testing::WithParamInterface<DeferredCase> {};

TEST_P(CoinPackDeferredTest, ADeferredPurchaseCreditsNothingUntilALaterConnectSettlesIt) {
    Outcome(StoreOutcome::Defer);
    Front().IAP2();
    WaitForStore();
    EXPECT_EQ(Coins(), 0);
    // The next scene's store front connects again; by then someone has answered.
    Outcome(GetParam().later);
    Front();
    const auto record = Transactions();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].state, GetParam().state);
    // A settled purchase, paid or failed, is closed; one deferred again stays open for the next
    // connect.
    EXPECT_EQ(record[0].finished, GetParam().state != TransactionState::Deferred);
    EXPECT_EQ(Coins(), GetParam().coins);
    // A connect after that approves what still waits, and pays nothing twice.
    Outcome(StoreOutcome::Approve);
    // Two more connects, both approving. The row deferred again is paid 26000 by the first and
    // nothing by the second; the approved row stays at 26000, and the failed row stays at 0
    // because a finished transaction is not approved afterwards.
    Front();
    Front();
    EXPECT_EQ(Coins(), GetParam().state == TransactionState::Deferred ? 26000 : GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Approvals, CoinPackDeferredTest,
                         ::testing::Values(DeferredCase{StoreOutcome::Approve, TransactionState::Purchased, 26000},
                                           DeferredCase{StoreOutcome::Fail, TransactionState::Failed, 0},
                                           DeferredCase{StoreOutcome::Defer, TransactionState::Deferred, 0}),
                         DeferredName);

// A game killed after the store took the money: the transaction is on the store's
// record, open, whether or not the coins were credited before the kill.
class CoinPackRedeliveryTest : public CoinPackPurchaseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CoinPackRedeliveryTest, AnUnfinishedTransactionIsDeliveredAgainAndCreditedOnce) {
    const bool creditedBeforeTheKill = GetParam();
    // Written straight to the record, so the transaction is open without any press in this run.
    const auto t = engine::InAppService::Record()->Add(k26000, TransactionState::Purchased, 1000);
    // Uses the same key the observer will use. That is how the redelivery finds the coins already
    // paid and just finishes the transaction; another key would bring the balance to 52000.
    if (creditedBeforeTheKill) brawler::Wallet::Credit(26000, brawler::TransactionObserverIAP::OnceKey(t.id));
    Front();
    // Both rows must end alike: 0 + 26000 paid now, or 26000 paid before + 0 now.
    EXPECT_EQ(Coins(), 26000);
    EXPECT_TRUE(engine::InAppService::Record()->Find(t.id)->finished);
    EXPECT_EQ(DialogTexts("Transaction Updated.").size(), 1u);
    // Finished now: later connects leave it alone.
    Front();
    Front();
    EXPECT_EQ(Coins(), 26000);
    EXPECT_EQ(DialogTexts("Transaction Updated.").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(KilledBeforeOrAfterTheCredit, CoinPackRedeliveryTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AfterTheCredit" : "BeforeTheCredit";
                         });

// A save that refuses the credit: the transaction stays open, so the store delivers
// it again; once the save takes writes again, it is credited once and finished.
TEST_F(CoinPackPurchaseTest, ACreditTheSaveRefusedLeavesTheTransactionOpenUntilItIsStored) {
    // The test and the store share this flag, so the test can let writes through later without
    // replacing the store.
    const auto refusing = std::make_shared<bool>(true);
    engine::SettingsStore::Install(std::make_unique<testing_support::RefusingStore>(refusing));
    const auto t = engine::InAppService::Record()->Add(k26000, TransactionState::Purchased, 1000);
    Front();
    EXPECT_EQ(Coins(), 0);
    // The transaction may be finished only after the credit is stored. Finishing it here would end
    // the redelivery, and the paid coins would be lost.
    EXPECT_FALSE(engine::InAppService::Record()->Find(t.id)->finished);
    EXPECT_EQ(log().Count("The coins of transaction " + t.id + " could not be stored; it stays open"), 1);

    *refusing = false;
    Front();
    EXPECT_EQ(Coins(), 26000);
    EXPECT_TRUE(engine::InAppService::Record()->Find(t.id)->finished);
    Front();
    EXPECT_EQ(Coins(), 26000);
}

TEST_F(CoinPackPurchaseTest, TheSheetTellsACoinPackIsConsumable) {
    const std::vector<std::pair<engine::ProductType, std::string>> notes = {
        {engine::ProductType::Consumable, "Used up once bought"},
        {engine::ProductType::NonConsumable, "One-time purchase"},
        {engine::ProductType::Subscription, "Renews until you cancel it"}};
    for (const auto& [type, start] : notes)
        EXPECT_TRUE(std::string(engine::PurchaseSheet::Note(type)).starts_with(start)) << start;
    Front().IAP2();
    Frame();
    EXPECT_EQ(TextOf("purchaseNote"), engine::PurchaseSheet::Note(engine::ProductType::Consumable));
}

// Two copies of the game on one save: the other copy's purchase, still open, is
// delivered here at connect. Its notice tells of it without holding the screen, so a
// press meant for the menu lands there; it goes by itself. This copy's own purchase
// holds the screen until OK.
TEST_F(CoinPackPurchaseTest, AnotherCopysPurchaseDeliveredHerePassesWithoutTakingAPress) {
    // No press in this copy leads to this transaction, so its notice must not hold the screen.
    engine::InAppService::Record()->Add(k26000, TransactionState::Purchased, 1000);
    brawler::PurchaseIAP& front = Front();
    EXPECT_EQ(Coins(), 26000);
    auto notices = brawler::PurchaseNotice::Open();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_FALSE(notices[0]->Holds());
    EXPECT_EQ(notices[0]->Coins(), 26000);
    EXPECT_FALSE(Shown(brawler::PurchaseNotice::kOkButton));
    // Finding nothing or some other widget at these points is fine; a widget of the notice there
    // would swallow the press.
    for (const engine::Vec2 p : {engine::Vec2{640.0f, 380.0f}, engine::Vec2{640.0f, 200.0f}}) {
        const engine::Widget* hit = engine::EventSystem::WidgetAt(p);
        EXPECT_TRUE(!hit || !hit->gameObject().Name().starts_with("purchaseNotice")) << "a tap passes under it";
    }
    Seconds(brawler::PurchaseNotice::kPassingSeconds + 0.2f);
    EXPECT_TRUE(brawler::PurchaseNotice::Open().empty());

    front.IAP1();
    WaitForStore();
    // The list is fetched again, since the earlier one named a notice that has closed by now.
    notices = brawler::PurchaseNotice::Open();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0]->Holds()) << "asked for here";
    EXPECT_EQ(notices[0]->Coins(), 5000);
    Seconds(brawler::PurchaseNotice::kPassingSeconds + 0.2f);
    EXPECT_EQ(brawler::PurchaseNotice::Open().size(), 1u) << "until OK";
    ASSERT_TRUE(Click(brawler::PurchaseNotice::kOkButton));
    EXPECT_TRUE(brawler::PurchaseNotice::Open().empty());
}

TEST_F(CoinPackPurchaseTest, ARestoredTransactionCreditsOnce) {
    brawler::PurchaseIAP& front = Front();
    front.IAP2();
    WaitForStore();
    ASSERT_EQ(Coins(), 26000);
    // Restoring reports the consumable again, as Restored: it was paid already.
    front.Client()->RestoreTransactions();
    front.Client()->RestoreTransactions();
    EXPECT_EQ(Coins(), 26000);
    // One dialog for the purchase and one for each of the two restores make 3, though the coins
    // were paid once.
    EXPECT_EQ(DialogTexts("Transaction Updated.").size(), 3u);
    EXPECT_EQ(log().Count("transaction.State: Restored"), 2);
}

TEST_F(CoinPackPurchaseTest, ARestoredTransactionNeverPaidIsPaidOnce) {
    engine::InAppService::Record()->Add(k26000, TransactionState::Purchased, 1000);
    brawler::PurchaseIAP& front = Front(false); // not connected: nothing delivered yet
    // Both restores report the same transaction. The first finds its key unused and pays 26000;
    // the second finds it used and pays nothing.
    front.Client()->RestoreTransactions();
    front.Client()->RestoreTransactions();
    EXPECT_EQ(Coins(), 26000);
}

class CoinPackForeignIdTest : public CoinPackPurchaseTest, public ::testing::WithParamInterface<const char*> {};

// What sets each identifier apart from the 26000 coin pack's own.
std::string ForeignIdName(const ::testing::TestParamInfo<const char*>& info) {
    const std::string id = info.param;
    // This check has to come first: front() and back() on an empty string are undefined.
    if (id.empty()) return "Empty";
    if (id.front() == ' ') return "LeadingSpace";
    // Tested before the fall-through: this identifier ends in a dot as well and would otherwise be
    // named UpperCase, giving two tests one name.
    if (id.ends_with("..")) return "TwoTrailingDots";
    if (id.back() != '.') return "NoTrailingDot";
    return "UpperCase";
}

TEST_P(CoinPackForeignIdTest, AnIdentifierOfNoPackCreditsNothingAndIsStillFinished) {
    const auto t = engine::InAppService::Record()->Add(GetParam(), TransactionState::Purchased, 1000);
    Front();
    EXPECT_EQ(Coins(), 0);
    // No later delivery could find a pack for this identifier, so the transaction is closed; left
    // open it would come back at each connect.
    EXPECT_TRUE(engine::InAppService::Record()->Find(t.id)->finished);
    EXPECT_EQ(brawler::CoinPacks::ForProduct(GetParam()), nullptr);
}

// Near misses of the real identifier: the lookup is exact, with no trimming and no folding of
// case.
INSTANTIATE_TEST_SUITE_P(Identifiers, CoinPackForeignIdTest,
                         ::testing::Values("tarnwickbrawler_iap_26000coins", "TARNWICKBRAWLER_IAP_26000COINS.",
                                           "tarnwickbrawler_iap_26000coins..", " tarnwickbrawler_iap_26000coins.", ""),
                         ForeignIdName);

TEST_F(CoinPackPurchaseTest, BeforeTheStoreConnectsEveryBuyShowsNotFound) {
    brawler::PurchaseIAP& front = Front(false);
    front.IAP1();
    front.IAP2();
    front.IAP3();
    front.IAP4();
    Frame();
    const auto texts = DialogTexts("Not Found");
    ASSERT_EQ(texts.size(), 4u);
    for (const std::string& text : texts) EXPECT_EQ(text, "You don't have any Consumable products set.");
    EXPECT_TRUE(Transactions().empty());
    EXPECT_FALSE(Shown(engine::PurchaseSheet::kBuyButton));
}

TEST_F(CoinPackPurchaseTest, AFailedConnectLeavesTheStoreInactiveAndBuysNotFound) {
    Outcome(StoreOutcome::Offline);
    brawler::PurchaseIAP& front = Front();
    EXPECT_FALSE(front.StoreActive());
    EXPECT_EQ(log().CountPrefix("product.Id: "), 0);
    front.IAP3();
    EXPECT_EQ(DialogTexts("Not Found").size(), 1u);
    EXPECT_TRUE(DialogTexts("Transaction Updated.").empty());
}

TEST_F(CoinPackPurchaseTest, AnUnreadableProductListFailsTheConnect) {
    // The resource root is shared by the whole process, so it is put back below before any later
    // test reads from it.
    const std::filesystem::path saved = engine::Resources::Root();
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("brawler-listing-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Store");
    // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
    // closes the file before the connect reads it. "Gadget" is no known product type, and the
    // message must name that entry and field.
    std::ofstream(root / "Store" / "Products.json")
        << R"({"Products": [{"Id": "x.", "Title": "X", "Price": "$1", "PriceInMicros": 1, "Currency": "USD",
                             "Type": "Gadget"}]})";
    engine::Resources::SetRoot(root);
    std::string answer;
    engine::InAppService::GetClient()->Connect([&](const engine::ServiceResult& r) { answer = r.message; });
    Seconds(engine::DesktopInAppClient::kConnectSeconds + 0.1f);
    engine::Resources::SetRoot(saved);
    std::filesystem::remove_all(root);
    EXPECT_NE(answer.find("Products[0].Type"), std::string::npos) << answer;
    EXPECT_FALSE(engine::InAppService::GetClient()->IsConnected());
    EXPECT_TRUE(engine::InAppService::GetClient()->Products().empty());
}

TEST_F(CoinPackPurchaseTest, TheProductLogHasNineLinesPerProductInTheStoresOrder) {
    Front();
    EXPECT_EQ(log().CountPrefix("product."), 4 * 9);
    EXPECT_EQ(log().Count("product.Id: tarnwickbrawler_iap_110000coins."), 1);
    // Micros are millionths, so 4990000 is a price of 4.99.
    EXPECT_EQ(log().Count("product.PriceInMicros: 4990000"), 1);
    EXPECT_EQ(log().Count("product.Type: Consumable"), 4);
    EXPECT_EQ(log().Count("product.IsActive: True"), 4);
}

TEST_F(CoinPackPurchaseTest, TheBiggestPackOnANearlyFullBalanceStopsAtTheTop) {
    constexpr brawler::Wallet::Coins kMost = std::numeric_limits<brawler::Wallet::Coins>::max();
    // Leaves room for 100000 while the pack brings 300000. The sum would pass the type's maximum
    // by 200000, so the wallet must stop at the maximum instead of wrapping.
    brawler::Wallet::Reset(kMost - 100000);
    brawler::PurchaseIAP& front = Front();
    front.IAP4();
    WaitForStore();
    EXPECT_EQ(brawler::Wallet::Balance(), kMost);
    ASSERT_EQ(Transactions().size(), 1u);
    // A credit cut at the top still counts as stored; otherwise the transaction would stay open
    // and be delivered again.
    EXPECT_TRUE(Transactions()[0].finished);
}

TEST_F(CoinPackPurchaseTest, APaymentIsForTheOperationsOwnField) {
    brawler::PurchaseIAP& front = Front();
    // The field is read at the press, not copied when the front is made: IAP1 normally brings
    // 5000, and here the changed field makes it 110000.
    front.IAP_Id1 = "tarnwickbrawler_iap_110000coins.";
    front.IAP1();
    WaitForStore();
    EXPECT_EQ(Coins(), 110000);
}

} // namespace
} // namespace services_test
