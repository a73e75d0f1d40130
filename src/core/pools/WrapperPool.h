/*
 * Pools components that know nothing of pooling. Each object built from a template gets an added
 * `Wrapper`, an ordinary `ObjectsPool` manages the wrappers, and `WrapperPool` hands out the
 * component inside.
 */
#pragma once

#include "core/pools/ObjectsPool.h"

namespace QuorvexGames::Common::Pools {

/// Makes a plain component on its object poolable.
template <class T>
class WrapperObject : public PoolableObject {
public:
    T& Item() const { return *_item; }

protected:
    // Looked up once on attachment, so `Item` can dereference it without a search; the component
    // must therefore be on the object before the wrapper is added.
    void OnAttach() override { _item = GetObject().template RequireComponent<T>(); }

private:
    Ref<T> _item;
};

/// Hands out the wrapped components. Its users never see a wrapper, which has to release itself.
template <class T, class Wrapper>
class WrapperPool final : public IPool<T> {
public:
    WrapperPool(FactoryPtr<Wrapper> source, int poolSize) : _pool(std::move(source), poolSize) {}

    T& Take() override { return _pool.Take().Item(); }
    void InitAsync(int count) override { _pool.InitAsync(count); }
    void Clear() override { _pool.Clear(); }

private:
    ObjectsPool<Wrapper> _pool;
};

namespace ObjectsPoolHelper {

template <class T, class Wrapper>
FactoryPtr<Wrapper> Wrap(FactoryPtr<T> factory) {
    // Runs once for each object created, not on each `Take`, so a reused object keeps its one
    // wrapper.
    return std::make_unique<Transformator<T, Wrapper>>(
        std::move(factory), [](T& item) -> Wrapper& { return item.GetObject().template AddComponent<Wrapper>(); });
}

template <class T, class Wrapper>
FactoryPtr<Wrapper> GetWrapperFactory(Template<T> source, const std::string& prefix) {
    // The container goes outermost because it subscribes to `Released`, which the wrapper has and
    // a plain `T` need not have.
    return AddContainer(Wrap<T, Wrapper>(std::make_unique<ComponentFactory<T>>(std::move(source))), prefix);
}

template <class T, class Wrapper>
std::unique_ptr<IPool<T>> CreateWrapperPool(Template<T> source, int size = 0, const std::string& prefix = "") {
    return std::make_unique<WrapperPool<T, Wrapper>>(GetWrapperFactory<T, Wrapper>(std::move(source), prefix), size);
}

} // namespace ObjectsPoolHelper

} // namespace QuorvexGames::Common::Pools
