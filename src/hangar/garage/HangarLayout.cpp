/*
 * Builds the hangar window in code: a page of skins, a page for talents, and a header with tabs
 * that both share. Build adds the pages first, then the header, and registers each tab with its
 * page. While building, it stores references to the parts in SkinItem and HangarWindow, which
 * HangarManager and others then work with. The vertical measures hang together through PageTop and
 * StageHeight, so a change to either moves several parts.
 */
#include "hangar/garage/HangarWindow.h"

#include "data/PlayerPreferences.h"
#include "hangar/skins/SkinItem.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/buttons/ButtonRewardedAdCheck.h"
#include "ui/theme/Kit.h"
#include "ui/widgets/UITabsController.h"

namespace QuorvexGames::Valdrune {

namespace {

// The header's height and also the offset of both pages' content, which therefore starts where the
// header ends.
constexpr float PageTop = Theme::HeaderHeight + 142;
constexpr Vec2 CardSize{239, 336};
constexpr float CardFooter = 76;

Ui::Widget<Button> AddTouchArea(Ui::Parent parent, const char* name) {
    return Ui::Widget(parent.Add(name, {}).GetObject().AddComponent<Button>()).Stretch();
}

/// The strip at the foot of a card, which says what a tap on the card does.
void AddFooter(Ui::Parent card, Sprite face, Sprite icon, const char* caption) {
    const auto footer = Ui::Shape(card, std::move(face)).Height(CardFooter).DockBottom({12, 0, 12, 16});
    const auto line = Ui::Row(footer, 4).Stretch({0, 0, 0, 8});
    // Equip and Unequip pass no icon, which leaves the caption alone in the row.
    if (icon)
        Ui::Icon(line, std::move(icon), 48);
    Ui::Heading(line, caption, 36).FitWidth(150);
}

} // namespace

// Each state gets a group of its own, paired with that state in _skinItemStateMarkers, while
// picture and name sit on the card itself and serve all states. What should come and go with a
// state has to be added to its group or paired with the state separately.
SkinItem& SkinItem::Build(GameObject& root) {
    using enum SkinItemState;
    auto& item = root.AddComponent<SkinItem>();
    RectTransform::Of(item).SetSize(CardSize);
    const auto card = Ui::Group(root, "Card");
    item.ScaleShaker = card.GetObject().AddComponent<Valdrune::ScaleShaker>();
    item._buttonUse = AddTouchArea(card, "Use");

    // Returns the group so that the caller can put a footer or buttons inside it, to be switched
    // along with the state's background.
    const auto state = [&](SkinItemState shownIn, const char* name, Color color) {
        const auto marker = Ui::Group(card, name);
        Ui::Card(marker, color).Stretch();
        item._skinItemStateMarkers.emplace_back(shownIn, marker);
        return marker;
    };
    AddFooter(state(Locked, "Locked", Theme::Locked), Theme::WellShape(), "battle_pass", "hangar.skin.locked");
    AddFooter(state(Equip, "Owned", Theme::Plain), Theme::ButtonShape(Theme::Go), {}, "hangar.skin.equip");
    AddFooter(state(Unequip, "Worn", Theme::Main), Theme::ButtonShape(Theme::Plain), {}, "hangar.skin.unequip");
    AddFooter(state(Equipped, "WornDefault", Theme::Main), Theme::WellShape(), "check", "hangar.skin.equipped");

    // This state has two actions in place of a footer: a tap on the card tries the skin, and the
    // button below plays an ad. Hence it has a touch area of its own beside the one for use.
    const auto forAds = state(ForRw, "ForAds", Theme::Lighter(Theme::Premium, 0.3f));
    item._tryButton = AddTouchArea(forAds, "Try");
    const auto watch = Ui::AdButton(forAds, Ui::Plain(" ")).Height(CardFooter + 8).DockBottom({12, 0, 12, 14});
    watch->Caption->Style = Theme::Lettering(38);
    watch->Caption->Style.OutlineColor = Theme::OutlineOn(Theme::Ad);
    watch->Icon->GetRect().SetSize({56, 56});
    item._watchRewardButton = watch.Named("Watch");
    // The caption starts as a blank and is kept here so that its text can be set later.
    item._rwLabel = watch->Caption;
    item._buttonRewardedAdCheck = watch.GetObject().AddComponent<ButtonRewardedAdCheck>();

    item._imageIcon = Ui::Icon(card, {}, 200).Named("Picture").At(Anchor::Top, 0, -10);
    // The footer reaches 16 + 76 = 92 above the card's lower edge and the name starts at 76 + 20 =
    // 96, which leaves a gap of 4.
    item._textName = Ui::Heading(card, {}, 34).Named("Name").Height(44).DockBottom({8, 0, 8, CardFooter + 20});
    // A second entry for a state that already has one, as with ForRw below: code that looks for a
    // state's markers must go through the whole list, not stop at the first match.
    item._skinItemStateMarkers.emplace_back(Locked, Ui::Icon(card, "lock", 64).At(Anchor::TopRight, -6, -8));
    item._skinItemStateMarkers.emplace_back(
        ForRw, Ui::Heading(card, "hangar.skin.try", 30).Size(90, 40).Left().At(Anchor::TopLeft, 16, -12));
    item._newSkinMarker = Ui::Tag(card, "hangar.skin.new").At(Anchor::TopLeft, -6, 8).Named("New").Hidden();
    return item;
}

void HangarWindow::AddStage(GameObject& page) {
    // Starts at PageTop and is StageHeight - PageTop high, so it ends at StageHeight, where the
    // sheet of AddSkinList begins.
    const auto stage = Ui::Group(page, "Stage").Height(StageHeight - PageTop).DockTop({0, PageTop, 0, 0});
    // The area for turning the robot; HangarManager::Init connects it to the rotator.
    _robotViewRotatorTrigger = Ui::Group(stage, "Turntable").GetObject().AddComponent<PointerArea>();

    const auto nickname = Ui::Field(stage, "hangar.nickname", PlayerPreferences::NicknameCharacterLimit)
                              .Size(480, 84)
                              .At(Anchor::Top, 0, -12);
    nickname->TextLabel->Style.Align = TextAlign::Center;
    Ui::Icon(nickname, "pencil", 76).CenterAt(Anchor::Right, -4);
    _playerNicknameInputField = nickname.Named("Nickname");

    const auto panel = Ui::Glass(stage).Size(270, 200).At(Anchor::BottomRight, -20, 24).Named("TryOn");
    _skinsForRewardPanel = panel.GetObject().AddComponent<CanvasGroup>();
    Ui::Heading(panel, "hangar.skin.unlock", 40).DockTop({10, 14, 10, 0});
    const auto watch = Ui::AdButton(panel, Ui::Plain(" ")).Height(112).DockBottom(Insets::All(14)).Named("Unlock");
    // The button, its caption and its ad check are kept apart, though all three belong to the same
    // object.
    _skinsForRewardButton = watch;
    _skinsForRewardProgressText = watch->Caption;
    _skinsForRewardButtonAdCheck = watch.GetObject().AddComponent<ButtonRewardedAdCheck>();
}

void HangarWindow::AddSkinList(GameObject& page) {
    // The negative insets push the sides and the foot of the sheet past the page's edges.
    const auto sheet = Ui::Panel(page, Theme::Panel).Stretch({-12, StageHeight, -12, -40}).Solid();
    // Makes up for the sheet's overhang: 44 - 12 leaves 32 at each side of the page, and the foot
    // stays clear of the tab bar.
    const auto body = Ui::Group(sheet, "Skins").Stretch({44, 0, 44, Theme::TabBarHeight + 30});
    Ui::Heading(body, "hangar.collection").Left().At(Anchor::TopLeft, 8, -22);
    _textUnlockedSkinsAmount =
        Ui::Heading(body).Width(300).Right().At(Anchor::TopRight, -8, -22).Colored(Theme::Cash).Named("Count");

    const auto list = Ui::ScrollGrid(body, 4).Stretch({-12, 92, -12, 0}).Named("List");
    // The deeper inset at the bottom lets the last row scroll clear of the edge.
    list->Content->GetObject().RequireComponent<LayoutGroup>().Padding = {12, 14, 12, 50};
    _skinsScrollRect = list;
    _skinItemsContainer = list->Content->GetTransform();
}

HangarWindow& HangarWindow::Build(GameObject& root) {
    auto& window = root.AddComponent<HangarWindow>();
    GameObject& skins = Ui::Group(root, "SkinsPage").GetObject();
    window.AddStage(skins);
    window.AddSkinList(skins);

    GameObject& talents = Ui::Group(root, "TalentsPage").GetObject();
    Ui::Backdrop(talents);
    // Left empty here, as room for the talents between header and tab bar.
    window.TalentsPlace =
        Ui::Group(talents, "Talents").Stretch({Theme::Margin, PageTop, Theme::Margin, Theme::TabBarHeight});

    const auto header = Ui::Shape(root, "ui/title_strip").Named("Header").Height(PageTop).DockTop().Solid();
    const auto line = Ui::Group(header, "Line").Height(110).DockBottom({Theme::Margin, 0, Theme::Margin, 32});
    window._buttonHome = Ui::CloseButton(line).At(Anchor::Right);
    // The inset on the right keeps the tabs clear of the close button.
    const auto strip = Ui::Row(line).Even().Stretch({0, 0, 130, 0});
    auto& tabs = strip.GetObject().AddComponent<UITabsController>();
    // The order of these calls sets the tab numbers: skins come first, and HangarManager opens
    // each visit with SetTab(0).
    tabs.Add(*Ui::Tab(strip, "hangar.skins", "skins").Named("SkinsTab"), skins);
    window.TalentsTab = Ui::Tab(strip, "hangar.talents", "talents").Named("TalentsTab");
    tabs.Add(*window.TalentsTab, talents);
    window.TabsController = tabs;
    return window;
}

} // namespace QuorvexGames::Valdrune
