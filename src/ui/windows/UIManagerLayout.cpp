/*
 * Builds the main canvas and its header in code and stores references to the parts that the rest
 * of the manager uses. UIManager::Build adds the component first, because AddChild is its member,
 * and then creates the children one by one. The countdown and blocker get fixed sorting orders
 * here, while SortLayers later sets those of the header, overlay and hand.
 */
#include "ui/windows/UIManager.h"

#include "engine/scene/Layers.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/behaviours/Relays.h"
#include "ui/theme/Kit.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/UIHighlightMask.h"
#include "ui/windows/CurrencyGroup.h"

namespace QuorvexGames::Valdrune {

namespace {

// Sorting orders, around those of ConfigNavigationTabs.json.
constexpr int CountdownOrder = 90, BlockerOrder = 800;

} // namespace

CurrencyGroup& CurrencyGroup::Build(GameObject& root) {
    auto& group = root.AddComponent<CurrencyGroup>();
    root.AddComponent<Canvas>();
    const auto panel =
        Ui::Group(root, "Panel").Height(Theme::HeaderHeight).DockTop(Insets::Symmetric(Theme::Margin, 0));
    // A child of the header's root, so hiding it leaves the CurrencyGroup component itself active.
    group.RootPanel = panel;

    const auto coins = Ui::CurrencyChip(panel, "cash").Width(380).At(Anchor::Left).Named("Cash");
    group.CoinsButton = coins;
    group.CoinsLabel = coins->Value;
    group.CoinsIcon = coins->Icon->GetTransform();

    // The cash chip is 380 wide, so an offset of 420 leaves a gap of 40 between the two.
    const auto gems = Ui::CurrencyChip(panel, "gems").Width(330).At(Anchor::Left, 420).Named("Gems");
    group.GemsButton = gems;
    group.GemsLabel = gems->Value;
    group.GemsIcon = gems->Icon->GetTransform();
    group.GemsPanelScaleShaker = gems.GetObject().AddComponent<ScaleShaker>();

    group.SettingsButton =
        Ui::IconButton(panel, "settings", Theme::Plain, Theme::SmallestTouch).At(Anchor::Right).Named("OpenSettings");
    return group;
}

void CurrencyGroup::ShowShopButtons(bool areShown) {
    for (const Ref<Button>& counter : {CoinsButton, GemsButton}) {
        // The counter is disabled rather than hidden, so the amount stays on view when it does not
        // lead to the shop.
        counter->SetEnabled(areShown);
        // Relies on each chip having a child with exactly this name.
        counter->GetObject().FindChild("Plus")->SetActive(areShown);
    }
}

UIManager& UIManager::Build(GameObject& root) {
    root.SetLayer(Layers::UI);
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    root.AddComponent<ScreenOrientationDetector>();
    // OnCreated dereferences the references assigned below, so it must not run before they are
    // filled.
    auto& ui = root.AddComponent<UIManager>();

    ui._currencyGroup = CurrencyGroup::Build(ui.AddChild("Header"));
    ui._constantParent = ui.AddChild("Overlay").AddComponent<Canvas>();
    ui._highlightMask = UIHighlightMask::Build(ui.AddChild("HighlightMask"));
    ui._tutorialHand = TutorialHandView::Build(ui.AddChild("TutorialHand"));

    GameObject& countdown = ui.AddChild("Countdown");
    countdown.AddComponent<Canvas>().SetSortingOrder(CountdownOrder);
    const auto caption = Ui::Heading(countdown, {}, 76).Width(1000).At(Anchor::Center, 0, 520).Named("Title");
    // Container and title are the same object, separate from the digit, which is why the caption
    // can vanish while "FIGHT!" still shows.
    ui._matchInitialCountdownTimerContainer = caption;
    ui._matchInitialCountdownTimerContainerTitle = caption;
    ui._matchInitialCountdiwnTimer =
        Ui::Heading(countdown, {}, 260).Size(1000, 300).At(Anchor::Center, 0, 320).Colored(Theme::Main).Named("Digit");

    ui.uiBlock = ui.AddChild("InputBlocker");
    ui.uiBlock->AddComponent<Canvas>().SetSortingOrder(BlockerOrder);
    MakeTouchable(*ui.uiBlock);
    return ui;
}

} // namespace QuorvexGames::Valdrune
