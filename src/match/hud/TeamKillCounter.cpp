/*
 * Builds and drives a team's score bar. `Build` makes the tile with the number, the empty marker
 * row and the highlight; `Init` then fills the row from templates and resets the score, and must
 * come before `SetScoreAmount` for that to light markers.
 */
#include "match/hud/TeamKillCounter.h"

#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

TeamKillMarker& TeamKillMarker::Build(GameObject& root, Color color, bool isFirst) {
    const Sprite shape = Theme::Rounded(isFirst ? 10 : 5);
    RectTransform::Of(root).SetSize({20, 40});
    // This faint shape stays when the marker is unlit, as only the coloured one over it is
    // switched.
    root.AddComponent<Image>(shape, Color::White().WithAlpha(0.16f));
    auto& marker = root.AddComponent<TeamKillMarker>();
    marker._markerImage = Ui::Shape(root, shape, color).Stretch();
    return marker;
}

TeamKillCounter& TeamKillCounter::Build(GameObject& root, bool isEnemy, const Sprite& icon) {
    auto& counter = root.AddComponent<TeamKillCounter>();
    const Vec2 inner = isEnemy ? Anchor::Left : Anchor::Right, outer = isEnemy ? Anchor::Right : Anchor::Left;
    const auto bar = Ui::Glass(root).Stretch({0, 8, 0, 8});
    // The 120 leaves room for the score tile, 110 wide, at the inner end, and the 76 for the icon,
    // 60 wide and 8 in from the outer end.
    counter._markerContainer = Ui::Row(bar, 4).Even().Stretch(isEnemy ? Insets{120, 0, 76, 0} : Insets{76, 0, 120, 0});
    Ui::Icon(bar, icon, 60).At(outer, isEnemy ? -8 : 8);

    const auto tile = Ui::Shape(root, Theme::PanelShape(isEnemy ? Theme::Foe : Theme::Friend)).Size(110, 96).At(inner);
    counter._highlightObject =
        Ui::Shape(root, Theme::RoundedOutline(Theme::Corner + 6, 8), Theme::Main).Stretch(Insets::All(-10));
    Ui::Pulse(*counter._highlightObject, 0.03f);
    counter._textCounter = Ui::Heading(tile, {}, 62).Stretch(Insets::All(6)).Named("Score");
    return counter;
}

void TeamKillCounter::Init(int count, const Template<TeamKillMarker>& marker,
                           const Template<TeamKillMarker>& firstMarker, bool isReversed) {
    for (const auto& old : std::exchange(_currentKillMarkers, {})) {
        old->GetObject().SetActive(false);
        old->GetObject().Destroy();
    }
    for (int i = 0; i < count; ++i) {
        _currentKillMarkers.emplace_back((i == 0 ? firstMarker : marker).Instantiate(&*_markerContainer));
        // Moves each new marker before the earlier ones among the children while the list keeps
        // the lighting order: three markers stand as 2, 1, 0, so index 0 lights at the right end.
        if (isReversed)
            _currentKillMarkers.back()->GetTransform().SetSiblingIndex(0);
    }
    SetHighlightObjectState(false);
    SetScoreAmount(0);
}

void TeamKillCounter::SetScoreAmount(int amount) {
    _textCounter->SetText(std::to_string(amount));
    // An amount of 2 lights indices 0 and 1. One above the number of markers lights them all,
    // while the text still shows the full amount.
    for (int i = 0; i < int(_currentKillMarkers.size()); ++i)
        _currentKillMarkers[i]->SetMarkerState(i < amount);
}

} // namespace QuorvexGames::Valdrune
