/*
 * Declares the popup's widgets and the view model that fills them, so that its user passes a level
 * and a listener and need not touch the widgets.
 */
#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class RegionsConfig;

/// The popup that presents a newly unlocked region.
class MapIntroduceView final : public Window {
public:
    Ref<Image> _mapIcon;
    Ref<Label> _league; ///< Shows the arena's name.
    Ref<Button> _continueButton;

    MapIntroduceView() : Window(WindowType::MapIntroduce) {}

    static MapIntroduceView& Build(GameObject& root);
};

class MapIntroduceViewModel {
public:
    MapIntroduceViewModel(MapIntroduceView& view, const RegionsConfig& regions) : _view(view), _regions(regions) {}

    void Initialize(int sortingOrder) const;
    void AddListenerToContinueButton(Object* owner, Action listener) const;
    void SetMapIntroduceView(int level) const;

private:
    Ref<MapIntroduceView> _view;
    // Kept by reference, so the config must outlive this object and each copy of it.
    const RegionsConfig& _regions;
};

} // namespace QuorvexGames::Valdrune
