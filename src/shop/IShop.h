#pragma once

#include "data/rewards/Reward.h"
#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune::Shops {

enum class ShopSections : std::uint8_t;

class IShop : public Object {
public:
    /// After a purchase, with what it granted.
    Event<const std::vector<Reward>&> OnRewardReceived;
    /// With the count and the text of its tab's badge.
    Event<int, const std::string&> NotificationChanged;

    virtual void Initialize() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    /// Leads to a section of the items shop.
    virtual void ScrollToTargetItems(ShopSections section) = 0;
    virtual int GetNotificationsAmount() = 0;
    virtual std::string GetCurrentNotificationsInfo() const = 0;
};

} // namespace QuorvexGames::Valdrune::Shops
