#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Engine {
struct Sprite;
}

namespace QuorvexGames::Valdrune {

/// One point of a team's score bar.
class TeamKillMarker final : public Component {
public:
    /// The first of a bar is the one that is lit first, and is rounder.
    static TeamKillMarker& Build(GameObject& root, Color color, bool isFirst);

    void SetMarkerState(bool isLit) { _markerImage->SetActive(isLit); }

private:
    Ref<GameObject> _markerImage;
};

/// A team's score, as a number and as a bar that fills towards victory.
class TeamKillCounter final : public Component {
public:
    /// The number is at the left when `isEnemy`, and otherwise at the right.
    static TeamKillCounter& Build(GameObject& root, bool isEnemy, const Sprite& icon);

    /// Reversed, the bar fills from its right end.
    void Init(int count, const Template<TeamKillMarker>& marker, const Template<TeamKillMarker>& firstMarker,
              bool isReversed);
    void SetScoreAmount(int amount);
    void SetHighlightObjectState(bool isShown) { _highlightObject->SetActive(isShown); }

private:
    Ref<Label> _textCounter;
    Ref<Transform> _markerContainer;
    Ref<GameObject> _highlightObject;
    std::vector<Ref<TeamKillMarker>> _currentKillMarkers; ///< In the order they are lit.
};

} // namespace QuorvexGames::Valdrune
