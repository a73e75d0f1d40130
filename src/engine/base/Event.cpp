/*
 * Keeps an event's subscriptions in a shared list that is copied on write. Changes to single
 * subscriptions go through Edit, which first makes sure that no running delivery sees them.
 * Deliver walks the list it started with, so a handler added meanwhile waits for the next raise,
 * and one unsubscribed meanwhile is still called if its owner lives.
 */
#include "engine/base/Event.h"

namespace QuorvexGames::Engine {

struct EventBase::Entry {
    Subscription Id;
    Handle Owner;
    MethodKey Method;
    std::shared_ptr<Handler> Call; ///< Shared between snapshots, so that a handler's own state is never forked.
};

std::vector<EventBase::Entry>& EventBase::Edit() {
    // A use count above 1 means that a Deliver further up the stack is walking this list; erasing
    // in place would break its iteration.
    if (!_entries)
        _entries = std::make_shared<std::vector<Entry>>();
    else if (_entries.use_count() > 1)
        _entries = std::make_shared<std::vector<Entry>>(*_entries);
    std::erase_if(*_entries, [](const Entry& entry) { return !entry.Owner.IsAlive(); });
    return *_entries;
}

Subscription EventBase::Add(Handle owner, MethodKey method, Handler handler) {
    static Subscription lastId = 0;
    // The counter serves all events and starts at 1, which leaves 0 free to name none.
    Edit().push_back({++lastId, owner, method, std::make_shared<Handler>(std::move(handler))});
    return lastId;
}

void EventBase::Unsubscribe(Subscription subscription) {
    std::erase_if(Edit(), [&](const Entry& entry) { return entry.Id == subscription; });
}

void EventBase::Unsubscribe(const Object* owner) {
    std::erase_if(Edit(), [&](const Entry& entry) { return entry.Owner == owner->GetHandle(); });
}

void EventBase::Remove(Handle owner, MethodKey method) {
    auto& entries = Edit();
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const Entry& entry) { return entry.Owner == owner && entry.Method == method; });
    // The base of a reverse iterator lies one past its element, hence the step back.
    if (found != entries.rend())
        entries.erase(std::prev(found.base()));
}

bool EventBase::HasSubscribers() const {
    return _entries && std::ranges::any_of(*_entries, [](const Entry& entry) { return entry.Owner.IsAlive(); });
}

void EventBase::Deliver(void* arguments) const {
    // This copy keeps the entries alive even if a handler destroys the publisher, so no member may
    // be used after it.
    const auto snapshot = _entries;
    if (!snapshot)
        return;
    for (const Entry& entry : *snapshot)
        if (entry.Owner.IsAlive())
            (*entry.Call)(arguments);
}

} // namespace QuorvexGames::Engine
