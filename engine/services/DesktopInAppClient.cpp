/*
 * Plays a store on the desktop: a connect loads the product list, and payments become transactions
 * that are queued first and delivered to the observer afterwards. A successful connect answers its
 * callers, settles deferred purchases and then redelivers unfinished ones, in that order. The
 * outcome function is asked anew at each decision, so one purchase may consult it more than once.
 * Delayed steps hold a Ref to the client and do nothing once it is gone.
 */
#include "engine/services/DesktopInAppClient.h"

#include <ctime>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/services/AdsScheduler.h"

namespace engine {
namespace {

// A listing entry without a type counts as Consumable; a name that matches none of the three is
// reported through Fail.
ProductType ParseType(const JsonReader& product) {
    const std::string name = product.Get<std::string>("Type", "Consumable");
    for (const ProductType type : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription})
        if (name == ProductTypeName(type)) return type;
    product.Fail("Type", "must be Consumable, NonConsumable or Subscription, not \"" + name + "\"");
}

} // namespace

DesktopInAppClient::DesktopInAppClient(std::shared_ptr<StoreQueue> queue, std::function<StoreOutcome()> outcome,
                                       Clock clock)
    : queue_(std::move(queue)), outcome_(std::move(outcome)), clock_(std::move(clock)) {}

std::int64_t DesktopInAppClient::Now() const { return clock_ ? clock_() : std::int64_t(std::time(nullptr)); }

void DesktopInAppClient::SetTransactionObserver(std::shared_ptr<TransactionObserver> observer) {
    observer_ = std::move(observer);
}

std::vector<StoreProduct> DesktopInAppClient::LoadListing() {
    const nlohmann::json json = Resources::LoadJson(kListing);
    const JsonReader listing(json, Resources::PathOf(kListing).string());
    std::vector<StoreProduct> products;
    for (const JsonReader& p : listing.Array("Products")) {
        // Id, Title, Price, PriceInMicros and Currency are read without a fallback; an entry that
        // leaves out Active is on sale.
        StoreProduct product;
        product.id = p.Get<std::string>("Id");
        product.title = p.Get<std::string>("Title");
        product.description = p.Get<std::string>("Description", "");
        product.priceText = p.Get<std::string>("Price");
        product.priceMicros = p.Get<std::int64_t>("PriceInMicros");
        if (product.priceMicros < 0) p.Fail("PriceInMicros", "must not be negative");
        product.currencyCode = p.Get<std::string>("Currency");
        product.icon = p.Get<std::string>("Icon", "");
        product.type = ParseType(p);
        product.isActive = p.Get<bool>("Active", true);
        products.push_back(std::move(product));
    }
    return products;
}

void DesktopInAppClient::Connect(ConnectCallback done) {
    waiting_.push_back(std::move(done));
    // The list's size tells whether a connect is under way: the first caller makes it one and
    // starts the timer, a second makes it two and just waits. Empty callbacks are queued too, so
    // they count.
    if (waiting_.size() > 1) return; // one connect answers everyone who asked
    Ref<DesktopInAppClient> self(this);
    AdsScheduler::After(kConnectSeconds, [self] {
        if (self) self->FinishConnect();
    });
}

void DesktopInAppClient::FinishConnect() {
    ServiceResult result = ServiceResult::Success();
    if (outcome_() == StoreOutcome::Offline) {
        result = ServiceResult::Error("Cannot reach the store: no network connection");
    } else {
        try {
            products_ = LoadListing();
        } catch (const std::exception& error) { // AssetError, or a JSON syntax error
            result = ServiceResult::Error(std::string("The store's product list is unreadable: ") + error.what());
        }
    }
    connected_ = result.IsSuccess();
    // A failed reconnect drops the products of the earlier connection as well.
    if (!connected_) products_.clear();
    // Taken out before the calls, so a callback that connects again starts a new round instead of
    // growing the list being walked.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting)
        if (done) done(result);
    if (!connected_) return;
    // Settling comes first, so that the redelivery reads the states it has just written to the
    // queue.
    SettleDeferred();
    RedeliverUnfinished();
}

// Someone approved, or declined, while the game was away.
void DesktopInAppClient::SettleDeferred() {
    const StoreOutcome outcome = outcome_();
    if (outcome == StoreOutcome::Defer) return;
    // Interactive counts as approval, because no sheet is opened here to ask the player.
    const bool approved = outcome == StoreOutcome::Approve || outcome == StoreOutcome::Interactive;
    // Each transaction is changed as a copy and written back with Update. With the outcome Fail, a
    // Deferred one becomes Failed with an error text and a new timestamp.
    for (StoreTransaction t : queue_->Unfinished()) {
        if (t.state != TransactionState::Deferred) continue;
        t.state = approved ? TransactionState::Purchased : TransactionState::Failed;
        t.error = approved ? "" : "The purchase was not approved";
        t.timestamp = Now();
        queue_->Update(t);
    }
}

void DesktopInAppClient::RedeliverUnfinished() {
    for (const StoreTransaction& t : queue_->Unfinished())
        if (t.state != TransactionState::Deferred) Deliver(t);
}

const StoreProduct* DesktopInAppClient::FindProduct(const std::string& id) const {
    for (const StoreProduct& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

void DesktopInAppClient::AddPayment(const std::string& productId) {
    // An unknown product, an inactive one and a missing connection all end as a recorded Failed
    // transaction, so the observer hears of them.
    const StoreProduct* product = connected_ ? FindProduct(productId) : nullptr;
    if (!product || !product->isActive) {
        Record(productId, TransactionState::Failed,
               connected_ ? "The store has no product " + productId : "Not connected to the store");
        return;
    }
    if (sheet_ && sheet_->IsOpen()) {
        // Unlike the refusals above, this one records no transaction, so the observer is not told.
        Log::Warning("Store: a purchase is already under way; " + productId + " was not started");
        return;
    }
    Ref<DesktopInAppClient> self(this);
    // Copied because the answer may come after a reconnect has replaced products_, which would
    // leave the pointer dangling.
    const StoreProduct chosen = *product;
    sheet_ = PurchaseSheet::Open(chosen, outcome_(), [self, chosen](bool buy) {
        if (self) self->Answer(chosen, buy);
    });
}

void DesktopInAppClient::Answer(const StoreProduct& product, bool buy) {
    if (!buy) {
        Record(product.id, TransactionState::Failed, "The player cancelled the purchase");
        return;
    }
    // Asked after the sheet has answered. The default covers the remaining outcomes, so a yes
    // under Interactive is recorded as Purchased.
    switch (outcome_()) {
    case StoreOutcome::Defer: Record(product.id, TransactionState::Deferred, ""); break;
    case StoreOutcome::Fail: Record(product.id, TransactionState::Failed, "The payment was declined"); break;
    default: Record(product.id, TransactionState::Purchased, ""); break;
    }
}

void DesktopInAppClient::Record(const std::string& productId, TransactionState state, const std::string& error) {
    // The entry is queued before its delayed delivery, so a purchase whose client goes away in
    // between can still be delivered by a later connect.
    const StoreTransaction t = queue_->Add(productId, state, Now(), error);
    if (t.id.empty()) return; // not on record: the store took nothing
    DeliverLater(t);
}

void DesktopInAppClient::DeliverLater(const StoreTransaction& transaction) {
    Ref<DesktopInAppClient> self(this);
    AdsScheduler::After(kProcessSeconds, [self, transaction] {
        if (self) self->Deliver(transaction);
    });
}

void DesktopInAppClient::Deliver(const StoreTransaction& transaction) const {
    if (observer_) observer_->OnTransactionUpdated(transaction);
}

void DesktopInAppClient::FinishTransaction(const StoreTransaction& transaction) {
    if (!queue_->MarkFinished(transaction.id)) Log::Warning("Store: no transaction " + transaction.id + " to finish");
}

void DesktopInAppClient::RestoreTransactions() {
    for (StoreTransaction t : queue_->All()) {
        if (t.state != TransactionState::Purchased && t.state != TransactionState::Restored) continue;
        // Only the copy handed to the observer becomes Restored; the queue is not updated.
        t.state = TransactionState::Restored;
        Deliver(t);
    }
    if (observer_) observer_->OnRestoreTransactionsComplete(ServiceResult::Success());
}

} // namespace engine
