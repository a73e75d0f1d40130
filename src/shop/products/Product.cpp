/*
 * Checks a shop's config and looks up its entries, where a repeated id means another way to pay
 * for the same item. Shops build their views from DistinctItems, and GetProductByType then finds
 * the entry whose rewards an ad gives.
 */
#include "shop/products/Product.h"

#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"
#include "platform/OutsideServices.h"
#include "platform/store/Store.h"
#include "shop/products/RewardIntroducers.h"

DEFINE_ASSET(QuorvexGames::Valdrune::Shops::ProductsConfig)

namespace QuorvexGames::Valdrune::Shops {

void Product::Validate() const {
    if (!RewardIntroducerFactory::GrantsAll(_rewards))
        Fail("the product \"{}\" would not grant all of its rewards", _id);
    if (_price._type == PriceType::InApp && !Platform::Outside().Store.Find(_price._id))
        Fail("the store does not sell \"{}\" for the product \"{}\"", _price._id, _id);
    if (_price._type == PriceType::Combined && _price._combinedTypes.empty())
        Fail("the product \"{}\" combines no prices", _id);
    // Not tied to Combined: a list left on another kind of price is checked too.
    for (const PriceType kind : _price._combinedTypes)
        if (kind != PriceType::Free && kind != PriceType::Ads)
            Fail("Decorator for type {} is not yet supported", EnumName(kind));
}

std::vector<const Product*> ProductsConfig::DistinctItems() const {
    std::vector<const Product*> items;
    for (const Product& product : _items)
        if (std::ranges::count(items, product._id, &Product::_id) == 0)
            items.push_back(&product);
    return items;
}

const Product& ProductsConfig::GetProductByType(const Product& item, PriceType type) const {
    if (type == PriceType::Ads)
        for (const Product& variant : _items)
            if (variant._id == item._id && &variant != &item)
                return variant;
    return item;
}

} // namespace QuorvexGames::Valdrune::Shops
