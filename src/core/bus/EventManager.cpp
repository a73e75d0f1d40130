/*
 * Keeps the list of subscribers and hands each message to them synchronously, with a counter that
 * tells when the list may be compacted.
 */
#include "core/bus/EventManager.h"

#include "core/util/ScopeExit.h"

namespace QuorvexGames::Valdrune {

void EventManager::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber || std::ranges::count(_subscribers, subscriber, &Ref<ISubscriber>::Get) > 0)
        return;
    // Erasing dead entries during a delivery would shift the indexes that `Deliver` is walking.
    if (_deliveries == 0)
        std::erase_if(_subscribers, [](const auto& entry) { return !entry; });
    if (!_subscribers.emplace_back(subscriber))
        throw std::invalid_argument("A subscriber of the message bus must be an Object");
}

void EventManager::RemoveSubscriber(const ISubscriber* subscriber) {
    const auto found = std::ranges::find(_subscribers, subscriber, &Ref<ISubscriber>::Get);
    // Entries of destroyed subscribers read as null, so a null argument could match one of them.
    if (!subscriber || found == _subscribers.end())
        throw std::out_of_range("The subscriber is not on the message bus");
    _subscribers.erase(found);
}

void EventManager::Deliver(Message message, const Parameters& parameters) {
    ++_deliveries;
    const ScopeExit done([this] { --_deliveries; });
    // An index survives the reallocation that a handler's `AddSubscriber` may cause.
    for (std::size_t i = 0; i < _subscribers.size(); ++i)
        if (ISubscriber* subscriber = _subscribers[i].Get())
            subscriber->Reaction(message, parameters);
}

} // namespace QuorvexGames::Valdrune
