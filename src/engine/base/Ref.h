#pragma once

#include "engine/Forward.h"

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace QuorvexGames::Engine {

/// Names one `Object` for as long as it lives, and nothing afterwards.
struct Handle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0; ///< 0 in the handle of nothing.

    inline bool IsAlive() const;
    bool operator==(const Handle&) const = default;
};

/// Thrown by the use of an empty or dead `Ref`.
class DeadReference final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {
/// The current generation of each slot that a handle's `Index` names; read at every use of a reference.
extern const std::uint32_t* SlotGenerations;

Handle HandleOf(const Object* object);
[[noreturn]] void ThrowDeadReference(const std::type_info& pointer, bool wasSet);
} // namespace Detail

bool Handle::IsAlive() const {
    return Detail::SlotGenerations[Index] == Generation;
}

/// A pointer that goes empty when its target is destroyed. `T` is an `Object`, or an interface implemented by one;
/// it may be incomplete where the reference is only declared, copied, tested or followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if constexpr (std::is_base_of_v<Object, U>)
            _handle = Detail::HandleOf(target);
        else
            _handle = Detail::HandleOf(dynamic_cast<const Object*>(target));
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.GetHandle()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    Handle GetHandle() const { return _handle; }
    explicit operator bool() const { return _handle.IsAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_handle.IsAlive())
            Detail::ThrowDeadReference(typeid(T*), _target != nullptr);
        return _target;
    }

    /// Two references to one object stay equal after it is gone.
    bool operator==(const Ref& other) const { return _handle == other._handle; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace QuorvexGames::Engine
