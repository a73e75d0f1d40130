#pragma once

#include "core/pools/Factories.h"
#include "core/pools/PoolableObject.h"
#include "engine/base/Profiler.h"

namespace QuorvexGames::Common::Pools {

/// The scene object under which a pool's released objects are parked. Its name shows how many the pool has made.
class PoolContainer {
public:
    explicit PoolContainer(std::string name);

    void Adopt(PoolableObject& object);

private:
    std::string GetContainerName() const;

    std::string _name;
    unsigned _size = 0;
    Ref<GameObject> _container;
};

/// Has what another factory makes parked in a container whenever it is released.
template <class T>
class ContainedFactory final : public IFactory<T> {
public:
    ContainedFactory(FactoryPtr<T> source, const std::string& namePrefix)
        : _source(std::move(source)), _container(namePrefix + TypeName(typeid(T))) {}

    T& Create() override {
        T& object = _source->Create();
        _container.Adopt(object);
        return object;
    }

private:
    FactoryPtr<T> _source;
    PoolContainer _container;
};

/// The part of `ObjectsPool` that does not depend on the class of its objects.
class PoolStore final : public Object {
public:
    explicit PoolStore(std::function<PoolableObject&()> create) : _create(std::move(create)) {}

    PoolableObject& Take();
    void Clear();
    Task<> PreinitAsync(int count);

private:
    PoolableObject& Create();

    std::function<PoolableObject&()> _create;
    std::vector<Ref<PoolableObject>> _pool; ///< The oldest first.
};

/// Grows on demand and never destroys an object.
template <class T>
class ObjectsPool final : public IPool<T> {
public:
    ObjectsPool(FactoryPtr<T> source, int poolSize) : _source(std::move(source)) {
        if (poolSize > 0)
            InitAsync(poolSize);
    }

    T& Take() override {
        PROFILE_SCOPE("ObjectsPool<" + TypeName(typeid(T)) + ">.Take");
        return static_cast<T&>(_store.Take());
    }

    void InitAsync(int count) override { _store.Run(_store.PreinitAsync(count)); }

    void Clear() override {
        PROFILE_SCOPE("ObjectsPool<" + TypeName(typeid(T)) + ">.Clear");
        _store.Clear();
    }

private:
    FactoryPtr<T> _source;
    PoolStore _store{[this]() -> T& { return _source->Create(); }};
};

namespace ObjectsPoolHelper {

template <class T>
FactoryPtr<T> AddContainer(FactoryPtr<T> source, const std::string& prefix) {
    return std::make_unique<ContainedFactory<T>>(std::move(source), prefix);
}

template <class T>
FactoryPtr<T> GetFactory(Template<T> source, const std::string& prefix) {
    return AddContainer<T>(std::make_unique<ComponentFactory<T>>(std::move(source)), prefix);
}

/// `prefix` only starts the name of the container.
template <class T>
std::unique_ptr<IPool<T>> CreatePool(Template<T> source, int size = 0, const std::string& prefix = "") {
    return std::make_unique<ObjectsPool<T>>(GetFactory(std::move(source), prefix), size);
}

} // namespace ObjectsPoolHelper

} // namespace QuorvexGames::Common::Pools
