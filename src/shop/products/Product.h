#pragma once

#include "data/rewards/Reward.h"
#include "engine/canvas/Sprite.h"
#include "shop/prices/PriceData.h"

#include <optional>

namespace QuorvexGames::Valdrune::Shops {

enum class ShopSections : std::uint8_t { Offers = 1, Gems = 4, Coins = 8 };
ENUM_NAMES(ShopSections, Offers, Gems, Coins)

enum class BonusType { Multiply = 0, Add = 1 };
ENUM_NAMES(BonusType, Multiply, Add)

/// Makes one of a product's first purchases worth more.
struct FirstPurchase {
    BonusType _type = BonusType::Multiply;
    std::uint32_t _value = 0;

    Reward Apply(const Reward& reward) const { return _type == BonusType::Add ? reward + _value : reward * _value; }
    /// "X2" or "+5".
    std::string ToString() const { return (_type == BonusType::Add ? "+" : "X") + std::to_string(_value); }

    RECORD(FirstPurchase, (), _type, _value)
};

/// How a product is shown.
struct ProductLook {
    ShopSections Section = ShopSections::Offers;
    Sprite Icon;
    std::string Title; ///< A translation key, or nothing.
    Color Tint;

    RECORD(ProductLook, (), Section, Icon, Title, Tint)
};

struct Product {
    std::string _id;
    std::vector<Reward> _rewards;
    std::vector<FirstPurchase> _modificators; ///< Entry N is for the purchase after N others.
    float _coolDown = 0;                      ///< Seconds after each payment.
    bool _useNotification = false;
    PriceData _price;
    ProductLook _look;

    std::optional<FirstPurchase> GetBonus(std::uint32_t count) const {
        return count < _modificators.size() ? std::optional(_modificators[count]) : std::nullopt;
    }

    /// Refuses a product that would take payment without giving all that it lists.
    void Validate() const;
    RECORD(Product, (), _id, _rewards, _modificators, _coolDown, _useNotification, _price, _look)
};

/// A shop's goods. Entries with one id are one item: the second is what it gives for ads.
class ProductsConfig final : public ConfigAsset {
public:
    std::vector<Product> _items;

    /// The first entry of each id, in order.
    std::vector<const Product*> DistinctItems() const;
    /// The item's entry for that way of paying.
    const Product& GetProductByType(const Product& item, PriceType type) const;

    RECORD(ProductsConfig, (), _items)
};

} // namespace QuorvexGames::Valdrune::Shops
