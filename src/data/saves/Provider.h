#pragma once

#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

/// A record and the way to save it.
template <class T>
class IProvider : public Object {
public:
    /// Raised after the record changed.
    Event<> Changed;

    virtual T& Data() = 0;
    /// Answers whether the file now holds the record's current state.
    virtual bool Save() = 0;
};

/// A provider that passes everything on to another, which it owns.
template <class T>
class ProviderDecorator : public IProvider<T> {
public:
    T& Data() override { return _origin->Data(); }
    bool Save() override { return _origin->Save(); }

protected:
    explicit ProviderDecorator(std::unique_ptr<IProvider<T>> origin) : _origin(std::move(origin)) {
        _origin->Changed.Subscribe(this, &ProviderDecorator::OnChanged);
    }

    virtual void OnChanged() { this->Changed.Raise(); }

    const std::unique_ptr<IProvider<T>> _origin;
};

} // namespace QuorvexGames::Valdrune
