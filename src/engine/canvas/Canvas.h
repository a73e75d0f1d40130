#pragma once

#include "engine/canvas/Canvases.h"
#include "engine/canvas/RectTransform.h"

#include <optional>

namespace QuorvexGames::Engine {

enum class CanvasSpace { Screen, World };

/// Makes the graphics at and below its object show, in hierarchy order. Disabled, it hides all of them and costs
/// nothing, while their components keep running.
///
/// The outermost canvas of a tree decides its space. On the screen it covers the view, is scaled to it (see
/// `CanvasScaler`) and takes touches. In the world it is a flat object, drawn by the cameras that see its layer.
class Canvas final : public CanvasComponent {
public:
    const CanvasSpace Space;
    bool FacesCamera = false; ///< In the world: drawn square to the camera, whatever its rotation.
    bool DrawsOnTop = true;   ///< In the world: nothing hides it.
    float Resolution = 0.5f;  ///< In the world: pixels to a canvas unit that text and sprites are painted with.

    explicit Canvas(CanvasSpace space = CanvasSpace::Screen) : Space(space) {}

    /// A higher order draws on top. A nested canvas has that of the one around it until it is given its own, which
    /// also frees it from the clipping around it.
    int SortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Canvas& RootCanvas();
    /// Pixels to a canvas unit.
    float ScaleFactor();

    /// Asked of an outermost canvas: differs from an earlier answer when an object that it holds may have announced a
    /// change of its layout since (its activity, its size, a text that sizes it, what is added or goes), or when a pass
    /// of the layout may have gone over it since. What nothing announces, such as positions, or the text of a label
    /// that keeps its size, it does not follow; nor a change of the hierarchy, which the top's `ShapeVersion` does.
    std::uint64_t LayoutVersion() const;

private:
    friend class Canvases;
    friend class CanvasScaler;

    void OnAttach() override;
    void OnEnable() override { Canvases::Unsettle(GetTransform()); }
    void OnDisable() override { Canvases::Unsettle(GetTransform()); }
    Canvas* Outer() const;
    void FitToScreen();

    std::optional<int> _sortingOrder;
    float _scaleFactor = 1;

    // As an outermost canvas: the top of its hierarchy, whether its last pass of the layout changed nothing, and what
    // that pass fitted and arranged.
    const Transform* _top = nullptr;
    bool _settled = false;
    std::uint32_t _settledShape = 0; ///< The `ShapeVersion` of its top at that pass.
    std::uint32_t _passes = 0;       ///< Of the layout, that went over it.
    LayoutWatch _watched;
};

/// How the screen canvas on its object is scaled. Without one, a canvas expands from 1080 by 1920.
class CanvasScaler final : public Component {
public:
    enum class Mode {
        Expand,             ///< The reference size always fits; one side gets longer.
        MatchWidthOrHeight, ///< By `Match`.
        ConstantPixelSize,
    };

    static constexpr Vec2 DefaultReference{1080, 1920};

    Mode ScaleMode = Mode::Expand;
    Vec2 ReferenceSize = DefaultReference;
    float Match = 0; ///< 0 keeps the width, 1 the height.

    float ScaleFor(Vec2 screen) const;
};

/// Fades or switches off everything at and below its object.
class CanvasGroup final : public CanvasComponent {
public:
    float Alpha = 1;
    bool Interactable = true;   ///< Off: controls ignore touches, but still stop them.
    bool BlocksRaycasts = true; ///< Off: touches pass through.

private:
    void OnAttach() override { GetRect()._group = this; }
};

} // namespace QuorvexGames::Engine
