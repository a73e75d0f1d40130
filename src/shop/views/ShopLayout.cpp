/*
 * Builds the shop windows and the product cards in them from a ProductsConfig. ShopView::Build and
 * BoostersShopView::Build set up a screen, then AddItem makes a card for each distinct product and
 * ShopItemView::Build fills it, with BuildBuyButton for its button. The widgets are stored in the
 * views' fields, through which the views change them later. The order of creation matters: later
 * siblings cover earlier ones, and tabs are known by their position.
 */
#include "shop/views/ShopView.h"

#include "engine/storage/EnumNames.h"
#include "hangar/skins/ConfigSkin.h"
#include "services/feedback/FeedbackPlayer.h"
#include "shop/products/Product.h"
#include "shop/views/ShopItemView.h"
#include "ui/theme/Kit.h"
#include "ui/widgets/UITabsController.h"

namespace QuorvexGames::Valdrune::Shops {

namespace {

constexpr float CardHeight = 470, BannerHeight = 330;

Sprite IconOf(MoneyType currency) {
    return currency == MoneyType::Gems ? "gems" : currency == MoneyType::Cash ? "cash" : "talent_points";
}

Sprite IconOf(const Reward& reward) {
    switch (reward._rewardType) {
    case RewardType::Currency: return IconOf(reward._currency);
    case RewardType::Skin: return reward._skin->Icon();
    case RewardType::NoAds: return "no_ads";
    // Boosters end here too, as does any kind added without an icon of its own.
    default: return "booster_random";
    }
}

// Makes a face for each of four ways of paying, whatever the product's price is, so that
// ShopItemView can switch between them by type. The covering panels follow, with Purchased last
// and so on top.
BuyButtonView BuildBuyButton(const Ui::Widget<ThemedButton>& button, const PriceData& price) {
    BuyButtonView view{.Button = button, .ScaleShaker = button.GetObject().AddComponent<ScaleShaker>()};

    // Each face is opaque, and covers those before it.
    const auto addFace = [&](const char* name, Color color, const Sprite& icon,
                             std::optional<Ui::Caption> caption = {}) {
        const auto face = Ui::Shape(button, Theme::ButtonShape(color)).Stretch().Named(name).Hidden();
        const auto row = Ui::Row(face, 10).Stretch({12, 0, 12, Theme::ButtonLip});
        if (icon)
            Ui::Icon(row, icon, 64);
        // The button is 282 wide. Insets of 12 on both sides leave 258, and an icon of 64 with the
        // gap of 10 leaves 184, so a text of 176 fits beside an icon and one of 240 fits without.
        const auto label = Ui::Heading(row, caption.value_or(Ui::Caption()), 48).FitWidth(icon ? 176 : 240);
        label->Style.OutlineColor = Theme::OutlineOn(color);
        // A face without a caption takes its text from SetShopItemPrice. An empty caption is still
        // a caption: Processing passes one to stay out of PriceLabels and show the hourglass
        // alone.
        if (!caption)
            view.PriceLabels.push_back(label);
        return face;
    };
    view.States[PriceType::Free] = addFace("Free", Theme::Main, {});
    view.States[PriceType::InApp] = addFace("InApp", Theme::Go, {});
    view.States[PriceType::Currency] = addFace("Currency", Theme::Go, IconOf(price._currency));
    view.States[PriceType::Ads] = addFace("Ads", Theme::Ad, "ad");
    view.InsufficientCurrencyState = addFace("Insufficient", Theme::Locked, IconOf(price._currency));
    view.CooldownState = addFace("Cooldown", Theme::Locked, "timer");
    view.LoadingState = addFace("Loading", Theme::Locked, {}, "common.loading");
    view.ProcessingState = addFace("Processing", Theme::Locked, "hourglass", Ui::Caption());
    view.PurchasedState = addFace("Purchased", Theme::Raised, "check", "shop.owned");
    return view;
}

ShopItemView& AddItem(Ui::Parent parent, const Product& product, bool isWide) {
    const auto card =
        Ui::Card(parent, product._look.Tint).Height(isWide ? BannerHeight : CardHeight).Named(product._id);
    return ShopItemView::Build(card.GetObject(), product, isWide);
}

Ui::Widget<LayoutGroup> AddGrid(Ui::Parent list) {
    return Ui::Grid(list, 3).Filling().FitContent();
}

} // namespace

ShopItemView& ShopItemView::Build(GameObject& root, const Product& product, bool isWide) {
    auto& item = root.AddComponent<ShopItemView>();
    const ProductLook& look = product._look;
    const auto button = Ui::ShapeButton(root).Size(282, 116).Named("Buy");
    const auto bonus = Ui::Tag(root);
    if (isWide) {
        Ui::Icon(root, look.Icon, 250).At(Anchor::Left, 24);
        Ui::Heading(root, look.Title, 60).Width(680).At(Anchor::TopLeft, 296, -26).Left();
        const auto goods = Ui::Row(root, 12).Size(420, 180).At(Anchor::BottomLeft, 290, 34).Aligned(Anchor::Left);
        for (const Reward& reward : product._rewards) {
            // Three tiles take 3 * 128 + 2 * 12 = 408 of the row's 420; a lone reward gets a tile
            // of 400.
            const auto tile = Ui::Glass(goods).Size(product._rewards.size() > 1 ? 128 : 400, 172);
            Ui::Icon(tile, IconOf(reward), 96).At(Anchor::Top, 0, -14);
            // Added in the order of _rewards, since SetupShopItemRewardAmount fills the labels by
            // index.
            item._rewardLabels.push_back(Ui::Text(tile, {}, Theme::Tag).DockBottom({4, 0, 4, 10}));
        }
        button.At(Anchor::BottomRight, -24, 62);
        bonus.CenterAt(Anchor::TopRight, -150, -60);
    } else {
        item._rewardLabels = {Ui::Heading(root, {}, 56).DockTop({16, 24, 16, 0})};
        Ui::Icon(root, look.Icon, 196).CenterAt(Anchor::Center, 0, 36);
        button.At(Anchor::Bottom, 0, 26);
        // The tag was made before the heading and the icon, so it is moved to the end of the order
        // to be drawn over them.
        bonus.CenterAt(Anchor::Bottom, 0, 186).Turned(4).GetRect().GetTransform().SetAsLastSibling();
    }
    // The one tag serves as both the object to show or hide and the label to write on.
    item._bonusPanel = bonus;
    item._bonusLabel = bonus;
    item.BuyButton = BuildBuyButton(button, product._price);
    // On a card the button reaches 26 + 116 = 142 from the bottom, so the timer at 144 sits just
    // above it.
    item.BuyButton.FreeTimerLabel =
        Ui::Text(root, {}, Theme::Outlined).Height(44).DockBottom({10, 0, 10, 144}).Hidden();
    item.NotificationPanel = Ui::Badge(root).CenterAt(Anchor::TopRight, -26, -22);
    return item;
}

ShopView& ShopView::Build(GameObject& root, const ProductsConfig& products) {
    auto& view = root.AddComponent<ShopView>(WindowType::Shop);
    const auto screen = Ui::Screen(root, "shop.title");
    view.AddCloseButton(*screen.Close);
    const auto list = Ui::ScrollList(screen.Body);
    view.ScrollRect = list;

    // Cards go into the grid opened last, so the config must keep a section's products together:
    // in the order Gems, Coins, Gems the last one would land under Coins. The first product
    // outside Offers finds its section missing and opens a grid, so this is set before it is read.
    std::optional<Ui::Widget<LayoutGroup>> grid;
    for (const Product* product : products.DistinctItems()) {
        const ShopSections section = product->_look.Section;
        const bool isWide = section == ShopSections::Offers;
        if (!view._sections.contains(section)) {
            view._sections[section] = Ui::Section(list, "shop.section." + EnumName(section));
            if (!isWide)
                grid = AddGrid(list);
        }
        view.ShopItemViews.emplace_back(AddItem(isWide ? Ui::Parent(list) : Ui::Parent(*grid), *product, isWide));
    }
    return view;
}

BoostersShopView& BoostersShopView::Build(GameObject& root, const ProductsConfig& products) {
    constexpr float TabsHeight = 150;
    auto& view = root.AddComponent<BoostersShopView>();
    const auto screen = Ui::Screen(root, "shop.boosters.title");
    view.AddCloseButton(*screen.Close);

    const auto inventory = Ui::Group(screen.Body, "Inventory").Stretch({0, TabsHeight, 0, 0});
    const auto packs = Ui::ScrollList(screen.Body).Stretch({0, TabsHeight, 0, 0}).Named("Packs");
    view.CloseButton = screen.Close;
    view.InventoryPlace = inventory;
    view.ScrollRect = packs;
    const auto grid = AddGrid(packs);
    // Sections are not recorded here, so GetSection finds none in this window.
    for (const Product* product : products.DistinctItems())
        view.ShopItemViews.emplace_back(AddItem(grid, *product, false));

    const auto strip = Ui::Row(screen.Body).Even().Height(110).DockTop({0, 24, 0, 0});
    auto& tabs = strip.GetObject().AddComponent<UITabsController>();
    const auto addTab = [&](const char* name, const char* caption, const char* icon, GameObject& content) {
        const auto tab = Ui::Tab(strip, caption, icon).Named(name);
        tabs.Add(*tab, content);
        view._tabNotifications.push_back(Ui::Badge(tab).Hidden());
    };
    // This order gives the tabs their numbers, InventoryTab 0 and PacksTab 1, by which
    // SetTabNotifications finds the badges.
    addTab("InventoryTab", "shop.boosters.mine", "bolt", inventory.GetObject());
    addTab("PacksTab", "shop.boosters.packs", "booster_pack_2", packs.GetObject());
    view.TabsController = tabs;
    return view;
}

} // namespace QuorvexGames::Valdrune::Shops
