/*
 * Checks that references and event subscriptions respect the lifetime of the objects they point
 * to. Handlers append to a Listener's string, so an expected value such as "1!!" reads as the
 * sequence of calls.
 */
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {
namespace {

struct Listener : Object {
    void Hear(int value) { Heard += std::to_string(value); }
    // Takes no argument, yet can subscribe to an Event<int>, which then drops the value.
    void Ring() { Heard += '!'; }

    std::string Heard;
};

TEST(Ref, GoesEmptyWithItsTargetAndIsNotRevivedByTheNextObject) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = *listener;
    EXPECT_EQ(ref.Get(), listener.get());

    listener.reset();
    // Created right after the release, so it may land at the same address; the reference must not
    // mistake it for its old target.
    const Listener successor;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Ring(), DeadReference);
    EXPECT_THROW(Ref<Listener>()->Ring(), DeadReference);
}

TEST(Ref, FollowsAnObjectThroughAnInterface) {
    struct IThing {
        virtual ~IThing() = default;
    };
    // Only Thing is an Object, so the reference has to find the tracked object from a pointer to
    // an unrelated interface.
    struct Thing : IThing, Object {};
    std::unique_ptr<IThing> thing = std::make_unique<Thing>();
    const Ref<IThing> ref = thing.get();
    EXPECT_TRUE(ref == thing.get());
    thing.reset();
    EXPECT_FALSE(ref);
}

TEST(Event, UnsubscribesOneMethodOrAWholeOwner) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Ring);
    event.Raise(1);
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Raise(2);
    event.Unsubscribe(&listener);
    event.Raise(3);
    EXPECT_EQ(listener.Heard, "1!!");
}

TEST(Event, DeliversOverASnapshotButNeverToADeadOwner) {
    Event<int> event;
    Listener first, leaver, joiner;
    auto doomed = std::make_unique<Listener>();
    // The nested Raise(2) takes a new snapshot, with joiner and without leaver. The outer one goes
    // on with its old list, so leaver still hears 1 but doomed is skipped.
    event.Subscribe(&first, [&](int value) {
        if (value != 1)
            return;
        event.Unsubscribe(&leaver);
        event.Subscribe(&joiner, &Listener::Hear);
        doomed.reset();
        event.Raise(2);
    });
    event.Subscribe(&leaver, &Listener::Hear);
    event.Subscribe(doomed.get(), [] { FAIL(); });

    event.Raise(1);
    EXPECT_EQ(leaver.Heard, "1");
    EXPECT_EQ(joiner.Heard, "2");
}

TEST(Event, AHandlerMayDestroyThePublisher) {
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    event->Subscribe(&listener, [&] { event.reset(); });
    event->Subscribe(&listener, &Listener::Hear);
    event->Raise(7);
    EXPECT_EQ(listener.Heard, "7");
}

} // namespace
} // namespace QuorvexGames::Testing
