#pragma once

#include "core/services/IService.h"
#include "engine/base/Single.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// Drives the registered services in the order of their registration, and finds them by type. It does not own them.
class ServicesProcessor final : public Component, public Single<ServicesProcessor> {
public:
    /// Lists the service and then initialises it.
    void RegisterService(IService& service);

    /// The first service that is a `T`, or null.
    template <class T>
    T* TryGet() const {
        for (const Ref<IService>& service : _services)
            if (T* match = dynamic_cast<T*>(service.Get()))
                return match;
        return nullptr;
    }

    /// The same, throwing `DeadReference` when there is none.
    template <class T>
    T& Get() const {
        if (T* service = TryGet<T>())
            return *service;
        ThrowNotRegistered(typeid(T));
    }

private:
    void OnUpdate() override { Update(UpdatableTypes::EveryFrame); }
    void OnPhysicsStep() override { Update(UpdatableTypes::EveryPhysicsStep); }
    void OnLateUpdate() override { Update(UpdatableTypes::LateInFrame); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override;
    void Update(UpdatableTypes kind);
    [[noreturn]] static void ThrowNotRegistered(const std::type_info& type);

    std::vector<Ref<IService>> _services;
};

} // namespace QuorvexGames::Valdrune
