#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LayoutGroup.h"

namespace QuorvexGames::Valdrune::Ui {

/// What a builder has made: its main component, for a chain of placing calls. It converts to a `Ref` of that component
/// or of its object, transform or rectangle, so that a view's field takes the whole chain. Not for keeping.
template <class T>
class Widget {
public:
    /// Children go into `inside`, when that is not the object itself.
    Widget(T& main, RectTransform* inside = nullptr) : Widget(main, RectTransform::Of(main), inside) {}
    Widget(T& main, RectTransform& rect, RectTransform* inside)
        : _main(&main), _rect(&rect), _inside(inside ? inside : &rect) {}

    T* operator->() const { return _main; }
    T& operator*() const { return *_main; }
    RectTransform& GetRect() const { return *_rect; }
    RectTransform& Inside() const { return *_inside; }
    GameObject& GetObject() const { return _rect->GetObject(); }

    template <class U>
        requires std::convertible_to<T*, U*>
    operator Ref<U>() const {
        return _main;
    }
    operator Ref<GameObject>() const { return GetObject(); }
    operator Ref<Transform>() const { return _rect->GetTransform(); }
    operator Ref<RectTransform>() const
        requires(!std::same_as<T, RectTransform>)
    {
        return _rect;
    }

    /// What the driver and the tests find it by.
    Widget Named(std::string name) const { return GetObject().Name = std::move(name), *this; }
    Widget Hidden() const { return GetObject().SetActive(false), *this; }

    Widget Size(float width, float height) const { return _rect->SetSize({width, height}), *this; }
    Widget Width(float width) const { return _rect->SetWidth(width), *this; }
    Widget Height(float height) const { return _rect->SetHeight(height), *this; }

    /// Its `anchor` point at the same point of the parent, moved right by `x` and up by `y`. Size it first.
    Widget At(Vec2 anchor, float x = 0, float y = 0) const {
        return _rect->Place(anchor, {x, y}, _rect->Size()), *this;
    }
    /// Its centre at that place instead: for what sits on a corner, scales or turns.
    Widget CenterAt(Vec2 anchor, float x = 0, float y = 0) const {
        return _rect->PlaceCenter(anchor, {x, y}, _rect->Size()), *this;
    }
    /// Insets are left, top, right, bottom.
    Widget Stretch(Insets insets = {}) const { return _rect->Stretch(insets), *this; }
    /// As high as it is, across the parent's top or bottom.
    Widget DockTop(Insets insets = {}) const { return _rect->DockTop(_rect->Size().y, insets), *this; }
    Widget DockBottom(Insets insets = {}) const { return _rect->DockBottom(_rect->Size().y, insets), *this; }
    Widget Turned(float degrees) const { return _rect->GetTransform().SetLocalEuler({0, 0, degrees}), *this; }
    /// The row or column that it is in leaves it alone.
    Widget Floating() const { return _rect->SetIgnoresLayout(true), *this; }

    // For graphics.
    Widget Colored(Color color) const { return _main->Color = color, *this; }
    /// Touches do not pass through it.
    Widget Solid() const { return _main->RaycastTarget = true, *this; }

    // For labels.
    Widget Left() const { return _main->Style.Align = TextAlign::Left, *this; }
    Widget Right() const { return _main->Style.Align = TextAlign::Right, *this; }
    Widget Top() const { return _main->Style.Vertical = VerticalAlign::Top, *this; }
    Widget Wrapped() const { return _main->Style.Wrap = true, *this; }
    /// As wide, or as high, as its text: for a place in a row or a column.
    Widget FitWidth(float most = 1000) const { return _main->SetFitsWidth(true), _main->MaxWidth = most, *this; }
    Widget FitHeight() const { return _main->SetFitsHeight(true), *this; }

    // For rows, columns and grids.
    Widget Padded(Insets padding) const { return _main->Padding = padding, *this; }
    Widget Aligned(Vec2 anchor) const { return _main->Alignment = anchor, *this; }
    /// Children fill a column's width or a row's height.
    Widget Filling() const { return _main->StretchesAcross = true, *this; }
    /// Children share a row's width or a column's height equally.
    Widget Even() const { return _main->SharesLength = true, *this; }
    Widget FitContent() const { return _main->FitsContent = true, *this; }

private:
    T* _main;
    RectTransform* _rect;
    RectTransform* _inside;
};

/// Where a builder puts what it makes: in an object, in a component's object, or inside a widget.
class Parent {
public:
    Parent(GameObject& object) : _object(object) {}
    Parent(const Component& component) : _object(component.GetObject()) {}
    Parent(const Transform& transform) : _object(transform.GetObject()) {}
    template <class T>
    Parent(const Widget<T>& widget) : _object(widget.Inside().GetObject()) {}
    template <class T>
    Parent(const Ref<T>& target) : Parent(*target) {}

    /// A new last child in its middle.
    RectTransform& Add(std::string name, Vec2 size) const {
        return RectTransform::Of(_object.CreateChild(std::move(name))).PlaceCenter(Anchor::Center, {}, size);
    }

private:
    GameObject& _object;
};

/// The words on a widget: a translation key, `Plain` text, or nothing.
struct Caption {
    std::string Text;

    Caption() = default;
    Caption(std::string_view key);
    Caption(const std::string& key) : Caption(std::string_view(key)) {}
    Caption(const char* key) : Caption(std::string_view(key)) {}
};

/// Numbers, and text that is translated already.
Caption Plain(std::string text);

} // namespace QuorvexGames::Valdrune::Ui
