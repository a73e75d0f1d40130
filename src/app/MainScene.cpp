#include "app/Scenes.h"

#include "core/bus/EventManager.h"

namespace QuorvexGames::Valdrune {

namespace {

/// Managers are created, and so subscribe to the bus and get their first frame, in the order they are added.
template <class Manager>
Manager& AddManager() {
    return GameObject::Create(TypeName(typeid(Manager))).AddComponent<Manager>();
}

} // namespace

void BuildMainScene() {
    AddManager<EventManager>();
}

} // namespace QuorvexGames::Valdrune
