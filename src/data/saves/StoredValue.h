#pragma once

#include <functional>

namespace QuorvexGames::Valdrune {

/// Reads and is assigned like a field of type `T`, but lives in the preference store.
template <class T>
class StoredValue {
public:
    StoredValue(std::function<T()> get, std::function<void(T)> set) : _get(std::move(get)), _set(std::move(set)) {}
    StoredValue(const StoredValue&) = delete;

    T Get() const { return _get(); }
    operator T() const { return _get(); }

    void operator=(T value) { _set(std::move(value)); }
    void operator=(const StoredValue& other) { _set(other.Get()); }
    void operator+=(const T& amount) { _set(_get() + amount); }
    void operator-=(const T& amount) { _set(_get() - amount); }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
};

} // namespace QuorvexGames::Valdrune
