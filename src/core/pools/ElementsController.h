#pragma once

#include "core/pools/IPool.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Common::Pools {

/// The rows of a list: after `Clear`, filling it again hands out the same elements in the same order.
template <class T>
class IContainer {
public:
    virtual ~IContainer() = default;

    /// Those handed out, the latest first.
    virtual std::vector<Ref<T>> Active() const = 0;
    /// An element, moved to the end of the list.
    virtual T& Take() = 0;
    virtual void Clear() = 0;
};

template <class T>
class ElementsController : public IContainer<T> {
public:
    ElementsController(Template<T> source, Transform& container)
        : _template(std::move(source)), _container(container) {}

    std::vector<Ref<T>> Active() const override { return {_elements.rend() - _activeCount, _elements.rend()}; }

    T& Take() override {
        if (_activeCount == int(_elements.size()))
            _elements.emplace_back(Create());
        else
            _elements[_activeCount]->GetObject().SetActive(true);
        T& element = *_elements[_activeCount++];
        element.GetTransform().SetAsLastSibling();
        return element;
    }

    void Clear() override {
        while (_activeCount > 0)
            _elements[--_activeCount]->GetObject().SetActive(false);
    }

protected:
    virtual T& Create() { return _template.Instantiate(&*_container); }

private:
    Template<T> _template;
    Ref<Transform> _container;
    std::vector<Ref<T>> _elements; ///< Those handed out come first.
    int _activeCount = 0;
};

/// A scene component that holds such a list.
template <class T>
class ContainerWrapper : public Component {
public:
    ContainerWrapper(Template<T> source, Transform& container) : _provider(std::move(source), container) {}

    IContainer<T>& Provider() { return _provider; }

private:
    ElementsController<T> _provider;
};

} // namespace QuorvexGames::Common::Pools
