#pragma once

#include "engine/base/Object.h"

#include <map>
#include <typeindex>

namespace QuorvexGames::Valdrune {

/// Hands the objects built at start-up to the composition.
class IDependancyContainer {
public:
    virtual ~IDependancyContainer() = default;

    /// What was registered under exactly this type, or null.
    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    virtual void* Find(std::type_index type) const = 0;
};

/// Holds one instance for each type, without owning it.
class DependancyBuilder final : public IDependancyContainer {
public:
    /// Throws `std::invalid_argument` when the type is taken.
    template <class T>
    void Register(T* service) {
        if (!_services.emplace(typeid(T), service).second)
            throw std::invalid_argument(TypeName(typeid(T)) + " is already registered");
    }

private:
    void* Find(std::type_index type) const override {
        const auto found = _services.find(type);
        return found == _services.end() ? nullptr : found->second;
    }

    std::map<std::type_index, void*> _services;
};

} // namespace QuorvexGames::Valdrune
