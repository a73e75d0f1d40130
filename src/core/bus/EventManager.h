#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"

namespace QuorvexGames::Valdrune {

/// The message bus. It delivers at once and in subscription order, walking its live list: a message posted by a
/// handler reaches everyone before the outer one goes on, a subscriber added meanwhile still gets it, and one that
/// removes itself makes the next miss it.
class EventManager final : public SceneSingleton<EventManager> {
public:
    const std::vector<Ref<ISubscriber>>& Subscribers() const { return _subscribers; }
    /// Ignores null and one that is already there.
    void AddSubscriber(ISubscriber* subscriber);
    /// Throws `std::out_of_range` for one that is not there. A destroyed subscriber needs no removing.
    void RemoveSubscriber(const ISubscriber* subscriber);

    /// `Event(Message::ToggleWindow, WindowType::Settings, true)`.
    template <class... Args>
    void Event(Message message, Args... arguments) {
        Deliver(message, {{std::any(arguments)...}});
    }

private:
    void Deliver(Message message, const Parameters& parameters);

    std::vector<Ref<ISubscriber>> _subscribers;
    int _deliveries = 0; ///< How many are under way.
};

} // namespace QuorvexGames::Valdrune
