/*
 * Keeps pooled objects and the container they are parked under. `PoolStore` looks for a free
 * object or creates one, and releasing an object raises the event by which `PoolContainer` takes
 * it back.
 */
#include "core/pools/ObjectsPool.h"

namespace QuorvexGames::Common::Pools {

PoolContainer::PoolContainer(std::string name)
    : _name(std::move(name)), _container(GameObject::Create(GetContainerName())) {
    _container->KeepAcrossScenes();
}

std::string PoolContainer::GetContainerName() const {
    return fmt::format("{} = {}", _name, _size);
}

void PoolContainer::Adopt(PoolableObject& object) {
    ++_size;
    // The name is rebuilt at each adoption: the third object of "Coins" turns "Coins = 2" into
    // "Coins = 3".
    _container->Name = GetContainerName();
    Transform& container = _container->GetTransform();
    object.Released.Subscribe(&container, [&container, &parked = object.GetTransform()] {
        parked.SetParent(&container);
        parked.SetLocalPosition({});
    });
}

PoolableObject& PoolStore::Create() {
    PoolableObject& object = _create();
    _pool.emplace_back(object);
    // Released at once, so a new object starts unused, inactive and parked, like a returned one.
    object.Release();
    return object;
}

PoolableObject& PoolStore::Take() {
    // An object is gone when someone destroyed what it hung under while it was in use.
    const auto free = std::ranges::find_if(_pool, [](const auto& object) { return object && !object->IsUsed(); });
    PoolableObject& object = free == _pool.end() ? Create() : **free;
    object.Init();
    return object;
}

void PoolStore::Clear() {
    // Uses indices and a count fixed beforehand, since a release runs subscribers, and one that
    // takes from this pool may grow the vector.
    for (std::size_t i = 0, count = _pool.size(); i < count; ++i)
        if (_pool[i] && _pool[i]->IsUsed())
            _pool[i]->Release();
}

Task<> PoolStore::PreinitAsync(int count) {
    // Objects made by `Take` count too: with 2 present, a `count` of 5 creates 3.
    for (co_await NextFrame(); int(_pool.size()) < count; co_await NextFrame())
        Create();
}

} // namespace QuorvexGames::Common::Pools
