/*
 * Builds the popup for a newly unlocked region and fills it in. Build leaves the picture and the
 * name empty, and the view model later writes both from the region of a given level. The popup
 * decides nothing itself: its continue button calls whatever listener was subscribed.
 */
#include "match/regions/MapIntroduceView.h"

#include "match/regions/RegionsConfig.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

MapIntroduceView& MapIntroduceView::Build(GameObject& root) {
    auto& view = root.AddComponent<MapIntroduceView>();
    const auto popup = Ui::Popup(root, "map.unlocked", 960, Theme::Main);
    UITweener::AddPop(popup.Frame.GetObject());
    // Without the close button, the way on is the continue button, whose listener changes the
    // window.
    popup.Close.Hidden();

    const auto frame = Ui::Shape(popup.Body, Theme::Rounded(20), Theme::Ink).Size(820, 446).At(Anchor::Top);
    view._mapIcon = Ui::Shape(frame, {}).Stretch(Insets::All(10)).Named("Map");
    Ui::Sparkles(frame, 380);
    view._league = Ui::Title(popup.Body).Height(110).DockTop({0, 480, 0, 0}).Colored(Theme::Main).Named("Name");
    view._continueButton = Ui::TextButton(popup.Body, "map.continue").At(Anchor::Bottom).Named("Continue");
    return view;
}

void MapIntroduceViewModel::Initialize(int sortingOrder) const {
    _view->GetCanvas().SetSortingOrder(sortingOrder);
}

void MapIntroduceViewModel::AddListenerToContinueButton(Object* owner, Action listener) const {
    _view->_continueButton->Clicked.Subscribe(owner, std::move(listener));
}

void MapIntroduceViewModel::SetMapIntroduceView(int level) const {
    // Looked up first, so a level without a region throws before the view is touched.
    const RegionSettings& region = _regions.GetRegion(level);
    _view->_mapIcon->Sprite = region._mapIcon;
    _view->_league->SetText(region._map->Name());
}

} // namespace QuorvexGames::Valdrune
