/*
 * Sells products from a catalogue file by asking the player in a dialog, and keeps what is owned
 * for good in a ledger. Buy starts RunPurchase, which waits a frame, lets Sell decide and hands
 * its result to the callback; an empty result means success. One dialog is open at a time, guarded
 * by `_isAsking`.
 */
#include "platform/store/LocalStore.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Platform {

namespace {
constexpr std::string_view LedgerFile = "store_ledger.json";
}

LocalStore::LocalStore() : _catalogue(LoadRecord<std::vector<StoreProduct>>("store/catalogue.json")) {
    try {
        DataFolder::Instance().Load(LedgerFile, [this](std::string_view text) { FromJson(_owned, text, LedgerFile); });
    } catch (const std::exception& error) {
        // Drops whatever was parsed before the failure; the store then starts with nothing owned.
        _owned.clear();
        Log::Warning("The store's ledger cannot be read: {}", error.what());
    }
}

void LocalStore::Connect(std::function<void(bool)> done) {
    Run(After(NextFrame(), [this, done = std::move(done)] { done(IsReachable); }));
}

const StoreProduct* LocalStore::Find(const std::string& id) const {
    const auto found = std::ranges::find(_catalogue, id, &StoreProduct::Id);
    return found == _catalogue.end() ? nullptr : &*found;
}

void LocalStore::Buy(const std::string& id, PurchaseCallback done) {
    Run(RunPurchase(id, std::move(done)));
}

Task<> LocalStore::RunPurchase(std::string id, PurchaseCallback done) {
    co_await NextFrame();
    done(co_await Sell(std::move(id)));
}

Task<std::optional<PurchaseFailureReason>> LocalStore::Sell(std::string id) {
    using enum PurchaseFailureReason;
    // Points into `_catalogue` and is used again after the dialog, so the catalogue must not
    // change in between.
    const StoreProduct* product = Find(id);
    if (!IsReachable || !ShowDialog)
        co_return PurchasingUnavailable;
    if (!product)
        co_return ProductUnavailable;
    if (std::ranges::count(_owned, id) > 0)
        co_return DuplicateTransaction;
    // Tested last, since it also sets the flag: the refusals above must not leave it set. A second
    // purchase finds it true and leaves it so for the first.
    if (std::exchange(_isAsking, true))
        co_return ExistingPurchasePending;

    // Shared, because the dialog may hold its callback longer than this coroutine lives.
    const auto buys = std::make_shared<std::optional<bool>>();
    // The first answer stands: after a yes, a later no changes nothing.
    ShowDialog(*product, [buys](bool answer) { *buys = buys->value_or(answer); });
    co_await WaitUntil([buys] { return buys->has_value(); });
    // Cleared before the outcome is judged, so that each return below leaves the store free for
    // the next purchase.
    _isAsking = false;
    if (!**buys)
        co_return UserCancelled;
    if (DeclinesPayments)
        co_return PaymentDeclined;

    // A consumable never enters the ledger and so can be bought again; anything else is refused as
    // a duplicate from now on. The ledger is written before the buyer hears of the success.
    if (product->Type != ProductType::Consumable) {
        _owned.push_back(id);
        DataFolder::Instance().Replace(LedgerFile, ToJson(_owned));
    }
    co_return std::nullopt;
}

} // namespace QuorvexGames::Platform
