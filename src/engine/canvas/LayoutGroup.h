#pragma once

#include "engine/canvas/RectTransform.h"

namespace QuorvexGames::Engine {

enum class Flow { Horizontal, Vertical, Grid };

/// Lines up its active children, which keep their own sizes unless it is told otherwise. It moves them only when
/// something that decides their places has changed, so that a child can be animated in between.
class LayoutGroup final : public CanvasComponent {
public:
    Flow Direction;
    float Spacing;
    Insets Padding;
    Vec2 Alignment = Anchor::Center; ///< Where the children go when there is room to spare.
    int Columns = 1;                 ///< Of a grid, whose cells are as large as its largest child.
    bool StretchesAcross = false;    ///< Children fill a column's width, a row's height, a grid cell's width.
    bool SharesLength = false;       ///< Children get equal shares of a row's width or a column's height.
    bool FitsContent = false;        ///< Its own rectangle becomes as long as its children need.

    explicit LayoutGroup(Flow direction, float spacing = 0) : Direction(direction), Spacing(spacing) {}

private:
    friend class RectTransform;
    friend struct LayoutWatch;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Arrange();
    /// Of its own fields, which the layout compares with those of the last arrangement.
    std::size_t Settings() const;
    bool HaveSettingsChanged() const { return Settings() != _arrangedSettings; }
    std::size_t Fingerprint() const;
    void ArrangeLine(int along);
    void ArrangeGrid();

    std::vector<RectTransform*> _items; ///< Only valid while arranging.
    std::size_t _arranged = 0;          ///< The fingerprint of the last arrangement.
    std::size_t _arrangedSettings = 0;
};

} // namespace QuorvexGames::Engine
