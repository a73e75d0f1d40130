/*
 * Builds the gem counter and changes what it shows. The view starts at alpha 0, a gem collected in
 * play starts the pop tween on its canvas group and sets the text, and the fade-out puts the alpha
 * back to 0 in one step.
 */
#include "match/gems/GemsView.h"

#include "data/config/ConfigSettings.h"
#include "ui/theme/Kit.h"
#include "ui/tweens/TweenManager.h"

namespace QuorvexGames::Valdrune {

GemsView& GemsView::Build(GameObject& root) {
    auto& view = root.AddComponent<GemsView>();
    root.Tag = Ui::CounterTag;
    view._canvasGroup = root.AddComponent<CanvasGroup>();
    view._canvasGroup->Alpha = 0;
    const auto plate = Ui::Glass(root).Stretch();
    Ui::Icon(plate, "gems", 84).At(Anchor::Left, 8);
    // The left inset of 92 is the icon's offset of 8 plus its size of 84, so the digits start
    // where the icon ends.
    view._gemsText = Ui::Heading(plate).Stretch({92, 0, 16, 0});
    return view;
}

void GemsViewModel::SetNumberOfGems(int value) {
    _gemsView->_gemsText->SetText(std::to_string(value));
}

void GemsViewModel::SetNumberOfGemsInGameplay(int value) {
    const GemSettings& settings = ConfigSettings::Instance();
    TweenManager::Instance().TweenGemsInGameplay(*_gemsView->_canvasGroup, settings.FadeDuration,
                                                 settings.BounceScaleMultiplier, settings.BounceDuration,
                                                 settings.DelayBeforeDisappear);
    SetNumberOfGems(value);
}

void GemsViewModel::FadeOutGemsView() {
    _gemsView->_canvasGroup->Alpha = 0;
}

} // namespace QuorvexGames::Valdrune
