#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// The counter that pops up on the battle screen when a gem is collected.
class GemsView final : public Component {
public:
    Ref<Label> _gemsText;
    Ref<CanvasGroup> _canvasGroup;

    static GemsView& Build(GameObject& root);
};

class GemsViewModel {
public:
    explicit GemsViewModel(GemsView& gemsView) : _gemsView(gemsView) {}

    void SetNumberOfGems(int value);
    /// The same, with the pop.
    void SetNumberOfGemsInGameplay(int value);
    void FadeOutGemsView();

private:
    Ref<GemsView> _gemsView;
};

} // namespace QuorvexGames::Valdrune
