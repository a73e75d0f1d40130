/*
 * Builds the battle pass screen and keeps its upright track in step with rows and progress. Build
 * creates the header, list, footer and hidden explanation once; AddItem then stacks rows from the
 * bottom and stretches content and track to match. HeightOf turns a place in rows into a height,
 * and since rows, fill and stars marker all rely on it, they stay aligned.
 */
#include "progression/battle_pass/BattlePassWindow.h"

#include "core/bus/EventManager.h"
#include "progression/battle_pass/BattlePassItem.h"
#include "progression/battle_pass/BattlePassItemInfoPanel.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr float EndPadding = 24, TrackWidth = 52, TrackRim = 8;
constexpr int InformationOrder = 300; // That of the popups, above the header and the tab bar.

/// Canvas units above the bottom of the list.
float HeightOf(float place) {
    // A milestone sits in the middle of its row, so place 1.5 is 2 rows up. Below the first one,
    // the foot at -1 is 0.15 rows up, and both formulas meet at 0.5 for place 0.
    const float rows = place < 0 ? Lerp(0.15f, 0.5f, place + 1) : place + 0.5f;
    return EndPadding + rows * BattlePassItem::Height;
}

} // namespace

BattlePassWindow& BattlePassWindow::Build(GameObject& root) {
    constexpr float FooterHeight = 176;
    auto& window = root.AddComponent<BattlePassWindow>();
    const auto screen = Ui::Screen(root, "pass.title");
    window.ButtonHome = screen.Close;
    screen.Close->Clicked.Subscribe(&window, [] { EventManager::Instance().Event(Message::Home); });
    window.BuildTrack(Ui::Group(screen.Body, "Track").Stretch({0, 0, -Theme::Margin / 2, FooterHeight}).GetObject());

    // The extra 30 of height goes below the body's edge, so 176 remain above it, as much as the
    // list leaves free.
    const auto footer = Ui::Shape(screen.Body, {}, Theme::Ground).Height(FooterHeight + 30).Named("Footer");
    footer.DockBottom({-Theme::Margin, 0, -Theme::Margin, -30});
    Ui::Shape(footer, {}, Theme::Ink).Height(6).DockTop();
    const auto claim = Ui::TextButton(footer, "pass.claimAll", Theme::Go, "gift").Size(560, 136);
    window.ClaimButtonGeneral = claim.CenterAt(Anchor::Center, 0, 12).Named("ClaimAll");
    window._claimGlitter = Ui::Sparkles(claim, 50).CenterAt(Anchor::Left, 40, 10);

    // The lambda captures the component itself, not the local reference, so it stays usable after
    // Build has returned.
    Ui::IconButton(root, "info", Theme::Plain, screen.Close.GetRect().Size().x)
        .At(Anchor::TopLeft, Theme::Margin, -Theme::HeaderHeight - 4)
        .Named("Info")
        ->Clicked.Subscribe(&window, [&window] { window._infoGeneralPopup->SetActive(true); });
    window.ItemInfoPanel = BattlePassItemInfoPanel::Build(Ui::Group(root, "ItemInfo").GetObject());
    window.BuildInformation(root);
    return window;
}

void BattlePassWindow::BuildTrack(GameObject& parent) {
    BattlePassScrollRect = parent.AddComponent<ScrollView>();
    RectTransform& content = *BattlePassScrollRect->Content;
    content.DockBottom(0);
    content.SetPivot(Anchor::Bottom);

    // Centres a bar on TrackX and lifts it by half the width it lacks: the fill is 36 wide and
    // starts at 32, which leaves a rim of 8 inside the track.
    const auto addBar = [&](float width, Color color) -> Ref<RectTransform> {
        const auto bar = Ui::Icon(content, Theme::Rounded(width / 2)).Width(width).Colored(color);
        bar.At(Anchor::BottomLeft, BattlePassItem::TrackX - width / 2, EndPadding + (TrackWidth - width) / 2);
        return bar;
    };
    _track = addBar(TrackWidth, Theme::Ink);
    _trackFill = addBar(TrackWidth - 2 * TrackRim, Theme::Main);
    _battlePassItemsContainer = Ui::Group(content, "Items");

    const auto marker = Ui::Icon(content, Theme::PillShape(Theme::Ad)).Size(124, 84).Named("Stars");
    _starsContainerTransform = marker.CenterAt(Anchor::BottomLeft, 62);
    Ui::Icon(marker, "play", 44).CenterAt(Anchor::Right, 10, 2).Colored(Theme::Lighter(Theme::Ad, 0.3f));
    Ui::Icon(marker, "robot", 76).CenterAt(Anchor::Top, 0, 22);
    _starsText = Ui::Heading(marker, {}, 46).Stretch({8, 8, 8, 6}).Named("Amount");
}

void BattlePassWindow::BuildInformation(GameObject& root) {
    const auto layer = Ui::Group(root, "Information").Hidden();
    _infoGeneralPopup = layer;
    layer.GetObject().AddComponent<Canvas>().SetSortingOrder(InformationOrder);
    const auto popup = Ui::Popup(layer, "pass.title", 1000, Theme::Premium);
    const auto steps = Ui::Column(popup.Body).Filling().Height(620).DockTop();
    // Only the first entry names its type, and the others take it over. The key has to be a
    // std::string for the + that makes the key of the text.
    for (const auto& [icon, key] : {std::pair<const char*, std::string>{"battle", "pass.info.fight"},
                                    {"star", "pass.info.climb"},
                                    {"gift", "pass.info.claim"}})
        Ui::ListRow(steps, icon, key, key + ".text", 0);
    const Ref<Button> closers[] = {popup.Outside, popup.Close,
                                   Ui::TextButton(popup.Body, "pass.info.close").At(Anchor::Bottom).Named("GotIt")};
    for (const auto& closer : closers)
        closer->Clicked.Subscribe(this, &BattlePassWindow::HideInformation);
}

BattlePassItem& BattlePassWindow::AddItem(const Template<BattlePassItem>& source) {
    BattlePassItem& item = source.Instantiate(&_battlePassItemsContainer->GetTransform());
    item.GetObject().Name = fmt::format("Item{}", _rowCount);
    // The count is raised only after its use here, so rows and names both start at 0.
    const float middle = HeightOf(float(_rowCount++));
    RectTransform::Of(item).DockBottom(BattlePassItem::Height, {0, 0, 0, middle - BattlePassItem::Height / 2});
    // With n rows the content is n row heights plus 72: one EndPadding below the first row and two
    // above the last.
    BattlePassScrollRect->Content->SetHeight(middle + BattlePassItem::Height / 2 + 2 * EndPadding);
    _track->SetHeight(middle - EndPadding);
    return item;
}

void BattlePassWindow::ShowProgress(float place, std::string stars) {
    // The fill starts at EndPadding plus TrackRim, so taking both off puts its end exactly at the
    // place, level with the marker.
    _trackFill->SetHeight(HeightOf(place) - EndPadding - TrackRim);
    _starsContainerTransform->SetAnchoredY(HeightOf(place));
    _starsText->SetText(std::move(stars));
}

void BattlePassWindow::ScrollTo(int row) {
    ScrollView& list = *BattlePassScrollRect;
    // A list shorter than its view would give a negative travel, and clamp needs an upper bound
    // that is not below the lower.
    const float travel = std::max(list.Content->Size().y - list.Viewport->Size().y, 0.0f);
    list.StopMovement();
    // The content moves down to show higher rows. With rows of 200 and a travel of 500, row 2
    // gives -400 and row 3 stops at -500.
    list.Content->SetAnchoredY(-std::clamp(float(row) * BattlePassItem::Height, 0.0f, travel));
}

void BattlePassWindow::UpdateClaimButton(bool isActive) {
    ClaimButtonGeneral->SetInteractable(isActive);
    _claimGlitter->SetActive(isActive);
}

// All three closers of the explanation end here, and the panel for a single item is put away as
// well.
void BattlePassWindow::HideInformation() {
    _infoGeneralPopup->SetActive(false);
    ItemInfoPanel->Hide();
}

} // namespace QuorvexGames::Valdrune
