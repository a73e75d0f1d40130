#pragma once

#include "engine/base/Object.h"
#include "platform/store/Store.h"

namespace QuorvexGames::Platform {

/// Sells what assets/store/catalogue.json lists, for no money, and keeps a ledger of what is owned in the data folder.
class LocalStore final : public IStore, public Object {
public:
    /// Asks the player, and answers once whether they buy.
    std::function<void(const StoreProduct&, std::function<void(bool buys)> answer)> ShowDialog;
    // For tests.
    bool IsReachable = true;
    bool DeclinesPayments = false;

    LocalStore();

    void Connect(std::function<void(bool)> done) override;
    const StoreProduct* Find(const std::string& id) const override;
    void Buy(const std::string& id, PurchaseCallback done) override;
    std::vector<std::string> Owned() const override { return _owned; }

private:
    Task<> RunPurchase(std::string id, PurchaseCallback done);
    Task<std::optional<PurchaseFailureReason>> Sell(std::string id);

    std::vector<StoreProduct> _catalogue;
    std::vector<std::string> _owned;
    bool _isAsking = false;
};

} // namespace QuorvexGames::Platform
