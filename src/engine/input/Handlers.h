#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

/// Finding and calling the components that implement one of the pointer interfaces.
namespace QuorvexGames::Engine::Handlers {

/// The first of `object` and its ancestors with a running `Handler` that `accepts`, or null.
template <class Handler, class Predicate>
GameObject* Nearest(GameObject* object, Predicate accepts) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()))
                if (component->IsActiveAndEnabled() && accepts(*handler))
                    return object;
    return nullptr;
}

template <class Handler>
GameObject* Nearest(GameObject* object) {
    return Nearest<Handler>(object, [](const Handler&) { return true; });
}

/// Calls `hook` on every running `Handler` of `object`, if there is an object.
template <class Handler, class... Args>
void Send(GameObject* object, void (Handler::*hook)(const Args&...), const Args&... args) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsActiveAndEnabled())
            Guarded([&] { (handler->*hook)(args...); });
    }
}

} // namespace QuorvexGames::Engine::Handlers
