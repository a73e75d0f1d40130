#include "core/services/ServicesProcessor.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace QuorvexGames::Valdrune {

void ServicesProcessor::RegisterService(IService& service) {
    _services.emplace_back(service);
    service.Initialize();
}

void ServicesProcessor::Update(UpdatableTypes kind) {
    for (std::size_t i = 0; i < _services.size(); ++i)
        if (_services[i]->UpdatableType == kind)
            _services[i]->UpdateService(Time::Delta());
}

// Services save when the focus goes and when they are disposed, so one that fails must not hold up the others.
void ServicesProcessor::OnApplicationFocus(bool hasFocus) {
    for (std::size_t i = 0; i < _services.size(); ++i)
        Guarded([&] { _services[i]->HandleApplicationFocusChange(hasFocus); });
}

void ServicesProcessor::OnDisable() {
    for (std::size_t i = 0; i < _services.size(); ++i)
        Guarded([&] { _services[i]->Dispose(); });
}

void ServicesProcessor::ThrowNotRegistered(const std::type_info& type) {
    throw DeadReference(fmt::format("Service with type {} is not registered", TypeName(type)));
}

} // namespace QuorvexGames::Valdrune
