/*
 * Builds the online rewards popup and the button that opens it, with one row for each reward in
 * the config. The texts that change over time, such as the reward amounts and the reset timer,
 * start empty here; the view keeps handles to them so that they can be filled later.
 */
#include "shop/online/OnlineRewardsView.h"

#include "core/text/LocalizationExtensions.h"
#include "hangar/merge/MergeManager.h"
#include "shop/online/ConfigOnlineRewards.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

namespace {

OnlineRewardsItemView AddItem(Ui::Parent list, const OnlineRewardsItemData& data) {
    const bool isCash = data._moneyType == MoneyType::Cash;
    const auto row = Ui::Panel(list).Height(180).Named(fmt::format("After{}", data._timerInMinutes));
    const auto tile = Ui::RewardTile(row, isCash ? "cash" : "gems", {}, isCash ? Theme::Go : Theme::Premium, 144);
    tile.Frame.At(Anchor::Left, 16, 4);
    Ui::Heading(row, data._nameLocKey, 46).Width(370).At(Anchor::Left, 184, 34).Left();
    Ui::Note(row, Ui::Plain(Localize(data._descriptionLocKey, {std::to_string(data._timerInMinutes)})))
        .Width(370)
        .At(Anchor::Left, 184, -26)
        .Left();

    // The bar and the claim button share one place in the row, so only one of them should show at
    // a time.
    const auto bar = Ui::Bar(row, Theme::Ad).Size(240, 64).At(Anchor::Right, -22, 4);
    // The range is in seconds: a reward after 5 minutes fills its bar at 300.
    bar->SetRange(0, float(data._timerInMinutes) * 60);
    const auto claim = Ui::TextButton(row, "online.claim").Size(240, 116).At(Anchor::Right, -22, 4).Named("Claim");
    Ui::Badge(claim);
    // Designated initializers have to follow the order in which the struct declares its fields.
    return {.Root = row,
            .RewardIcon = tile.Icon,
            .Reward = tile.Amount,
            .ProgressAmount = Ui::Text(bar, {}, Theme::Tag).Stretch(Insets::Symmetric(12, 0)),
            .Slider = bar,
            .GetRewardButton = claim,
            .CompleteState = Ui::Icon(row, "check", 100).CenterAt(Anchor::Right, -142, 4)};
}

} // namespace

OnlineRewardsView& OnlineRewardsView::Build(GameObject& root, const ConfigOnlineRewards& config,
                                            GameObject& buttonPlace) {
    auto& view = root.AddComponent<OnlineRewardsView>();
    const auto popup = Ui::Popup(root, "online.title", 1460, Theme::Go);
    UITweener::AddPop(popup.Frame.GetObject());
    view.AddCloseButton(*popup.Close);
    popup.Outside.GetObject().Tag = MergeManager::CloseWindowTag;
    view.ResetTimerText = Ui::Note(popup.Body).At(Anchor::Bottom);
    const auto list = Ui::ScrollList(popup.Body, 16).Stretch({0, 0, 0, 64});
    // Rows keep the config's order, so an index into Items also fits the config list.
    for (const OnlineRewardsItemData& data : config._onlineRewardsItemsData)
        view.Items.push_back(AddItem(list, data));

    // This button sits outside the popup and starts hidden, so it has to be shown before the
    // player can use it.
    const auto button = Ui::OfferButton(buttonPlace, "gift").Named("OpenOnlineRewards").Hidden();
    view.OpenButton = {button, button->Caption, Ui::Badge(button)};
    return view;
}

} // namespace QuorvexGames::Valdrune
