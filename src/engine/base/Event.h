#pragma once

#include "engine/base/Object.h"

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

namespace QuorvexGames::Engine {

using Action = std::function<void()>;

/// Names one subscription of one event; 0 names none.
using Subscription = std::uint64_t;

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Subscribers stay with the publisher they subscribed to: copying or assigning a record does not move them.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    void Unsubscribe(Subscription subscription);
    /// Ends every subscription that `owner` has here.
    void Unsubscribe(const Object* owner);
    /// Ends the latest subscription of this method.
    template <class Owner, class Method>
    void Unsubscribe(const Owner* owner, Method method) {
        Remove(owner->GetHandle(), std::bit_cast<MethodKey>(method));
    }
    void Clear() { _entries.reset(); }
    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<std::uintptr_t, 2>;
    using Handler = std::function<void(void* arguments)>;

    Subscription Add(Handle owner, MethodKey method, Handler handler);
    void Deliver(void* arguments) const;

private:
    struct Entry;

    void Remove(Handle owner, MethodKey method);
    std::vector<Entry>& Edit();

    std::shared_ptr<std::vector<Entry>> _entries; ///< Copied on write while a delivery holds it.
};

/// A list of handlers, called in subscription order over a snapshot: a handler may subscribe, unsubscribe, raise the
/// event again or destroy the publisher. A subscription ends with its owner.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a callable or a method of `owner`. It takes the event's arguments, or none.
    template <class Owner, class Callable>
    Subscription Subscribe(Owner* owner, Callable handler) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Add(owner->GetHandle(), std::bit_cast<MethodKey>(handler),
                       [owner, handler](void* arguments) { Call(handler, arguments, owner); });
        } else {
            return Add(owner->GetHandle(), {},
                       [handler = std::move(handler)](void* arguments) mutable { Call(handler, arguments); });
        }
    }

    void Raise(Args... args) const {
        Arguments arguments{args...};
        Deliver(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Callable, class... Self>
    static void Call(Callable& handler, void* arguments, Self... self) {
        if constexpr (std::is_invocable_v<Callable&, Self..., Args&...>)
            std::apply([&](Args&... args) { std::invoke(handler, self..., args...); },
                       *static_cast<Arguments*>(arguments));
        else
            std::invoke(handler, self...);
    }
};

} // namespace QuorvexGames::Engine
