#pragma once

#include "engine/scene/Template.h"

namespace QuorvexGames::Common {

template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;

    /// A new object, which the scene owns.
    virtual T& Create() = 0;
};

template <class T>
using FactoryPtr = std::unique_ptr<IFactory<T>>;

/// Builds a template at the top level of the scene.
template <class T>
class ComponentFactory final : public IFactory<T> {
public:
    explicit ComponentFactory(Template<T> source) : _template(std::move(source)) {}

    T& Create() override { return _template.Instantiate(); }

private:
    Template<T> _template;
};

/// Passes what another factory makes through a function.
template <class Input, class Output>
class Transformator final : public IFactory<Output> {
public:
    Transformator(FactoryPtr<Input> source, std::function<Output&(Input&)> transformator)
        : _source(std::move(source)), _transformator(std::move(transformator)) {}

    Output& Create() override { return _transformator(_source->Create()); }

private:
    FactoryPtr<Input> _source;
    std::function<Output&(Input&)> _transformator;
};

} // namespace QuorvexGames::Common
