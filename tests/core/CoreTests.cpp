/*
 * Exercises the small shared building blocks one by one: deferred actions, the message bus,
 * service lookup, command collections, waits with a timeout, number and time formatting, and
 * choice by priority. Cases that need frames, objects or the log use the CoreTest fixture, where
 * Step moves the game on and callbacks append words to one string, so a single comparison checks
 * which callbacks ran, how often and in what order. Cases that are pure calculation use plain TEST
 * and start no fixture. Tasks go through Finish, which gives them ten steps and then stops them.
 */
#include "core/async/IInitializer.h"
#include "core/async/Tasks.h"
#include "core/bus/EventManager.h"
#include "core/commands/CommandsCollection.h"
#include "core/services/DependancyBuilder.h"
#include "core/services/ServicesProcessor.h"
#include "core/text/LocalizationExtensions.h"
#include "core/text/StringFormatExtensions.h"
#include "core/util/PriorityExtension.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {

namespace {

using namespace Valdrune;
using namespace Valdrune::Loading;

class CoreTest : public EngineTest {
protected:
    // The runtime has to end here, not in the base destructor: by then Trace would already be
    // destroyed, while an action made by Note holds this fixture and may still run during
    // shutdown.
    ~CoreTest() override { TheRuntime.reset(); }

    template <class T>
    T& Add() {
        // An object of its own for every component, so that switching one off in a test leaves the
        // others active.
        return GameObject::Create("Object").AddComponent<T>();
    }
    // Keeps the pointer, not a copy of the text, so pass string literals or text that outlives the
    // action.
    Action Note(const char* text) {
        return [this, text] { Trace += text; };
    }

    /// Runs a task for a few frames and answers its result, if it got that far.
    template <class T>
    std::optional<T> Finish(Task<T> task) {
        // Stays empty when the task throws or needs more than the ten steps, so a comparison with
        // false fails for a task that gave no answer at all.
        std::optional<T> result;
        const TaskHandle run = Owner.Run(Engine::Detail::Store(std::move(task), &result));
        Step(10);
        // The task writes through the address of a local variable, so it must be stopped before
        // this function returns.
        run.Stop();
        return result;
    }

    std::string Trace;
};

TEST_F(CoreTest, AnInactiveObjectDefersThroughTheGameManagerOrNotAtAll) {
    auto& sleeper = Add<MyBehaviour>();
    // Queued while the object is active, then lost when the object goes inactive: the word is
    // missing from both later checks of the trace.
    sleeper.ExecuteWithDelay(Note("dropped "), 0.1f);
    sleeper.GetObject().SetActive(false);
    sleeper.ExecuteInOneFrame(Note("hostless "));
    EXPECT_EQ(Logged.Count("no active game manager"), 1);

    // Work asked of the inactive object now has an active host to run on, where a moment ago it
    // could just be logged as an error.
    MyBehaviour::FallbackHost = Add<MyBehaviour>();
    sleeper.ExecuteInXFrames(Note("later "), 3);
    // Asked for second but due first: a count of 0 is done within two steps, while the count of 3
    // is still waiting then.
    sleeper.ExecuteInXFrames(Note("now "), 0);
    Step(2);
    EXPECT_EQ(Trace, "now ");
    Step(10);
    EXPECT_EQ(Trace, "now later ");
}

TEST_F(CoreTest, ASecondSingletonDestroysItself) {
    // Declared left to right, so `first` is created first. Both are Ref rather than plain
    // references because the second component is destroyed by the step below, and a Ref can be
    // asked whether its target still exists.
    const Ref<EventManager> first = Add<EventManager>(), second = Add<EventManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(EventManager::TryInstance(), first.Get());
}

TEST_F(CoreTest, TheBusWalksItsLiveList) {
    struct Subscriber : Object, ISubscriber {
        std::function<void(Message)> React;
        void Reaction(Message message, const Parameters&) override { React(message); }
    };
    auto& bus = Add<EventManager>();
    std::array<Subscriber, 3> subscribers;
    for (char name = 'a'; Subscriber & subscriber : subscribers) {
        // The capture takes the current letter before the loop variable moves on, so the three
        // subscribers are a, b and c.
        subscriber.React = [&, name = name++](Message message) {
            Trace += fmt::format("{}{} ", name, int(message));
            // Raises a second message from inside the reaction to the first, while the bus is
            // still halfway through its list.
            if (name == 'a' && message == Message::Victory)
                bus.Event(Message::Home);
            if (name == 'a' && message == Message::Pause)
                bus.RemoveSubscriber(&subscribers[0]);
        };
        bus.AddSubscriber(&subscriber);
        // A repeated subscription has no effect: every name appears once per message in the traces
        // below.
        bus.AddSubscriber(&subscriber);
    }

    bus.Event(Message::Victory);
    // Victory prints as 50 and Home as 10. The nested Home reaches a, b and c before b and c hear
    // of Victory, so an event is delivered at once and not queued. The exchange empties the trace
    // for the next message.
    EXPECT_EQ(std::exchange(Trace, {}), "a50 a10 b10 c10 b50 c50 ");
    bus.Event(Message::Pause);
    // Here a removes itself during the walk. It stood at index 0, so b slides into that place, the
    // walk goes on to index 1, and that is now c. Hence b does not hear this one message.
    EXPECT_EQ(Trace, "a60 c60 ");
    EXPECT_THROW(bus.RemoveSubscriber(&subscribers[0]), std::out_of_range);
}

// The index counts values of the requested type and skips the rest. The integers are 7 and 9, so
// index 1 gives 9; without an index the first bool is taken. A second Message does not exist, and
// asking for it gives Message::None rather than an exception.
TEST(Parameters, AreCountedByType) {
    const Parameters parameters{{Message::Shop, true, 7, false, 9}};
    EXPECT_EQ(parameters.Get<int>(1), 9);
    EXPECT_TRUE(parameters.Get<bool>());
    EXPECT_EQ(parameters.Get<Message>(1), Message::None);
}

TEST_F(CoreTest, ServicesAreUpdatedByTheirKindAndAllHearOfFocusAndTheEnd) {
    struct Service : IService {
        std::string Calls;
        // Writes 'i' if the service can already be looked up while it initializes, which means
        // that registering has to come before the call to Initialize.
        void Initialize() override { Calls += ServicesProcessor::Instance().TryGet<Service>() ? 'i' : '?'; }
        void UpdateService(float) override { Calls += 'u'; }
        // The call is noted first and then fails, so the trace shows that it arrived and the log
        // shows that it broke.
        void HandleApplicationFocusChange(bool) override { Calls += 'f', Fail("disk full"); }
        void Dispose() override { Calls += 'd'; }
    } first, second;
    auto& processor = Add<ServicesProcessor>();
    // With nothing registered Get throws, whereas TryGet, used in Initialize above, gives a result
    // that can be tested.
    EXPECT_THROW(processor.Get<Service>(), DeadReference);
    processor.RegisterService(first);
    processor.RegisterService(second);
    // Both services match the interface, and the one registered earlier is returned.
    EXPECT_EQ(&processor.Get<IService>(), &first);

    // No service has asked for updates yet, so this step adds no 'u' to either trace. The two
    // steps after the change of kind add two to the second service alone.
    Step();
    second.UpdatableType = UpdatableTypes::LateInFrame;
    Step(2);
    // Ended by hand, so that the calls made at shutdown are in the strings before they are
    // compared.
    TheRuntime.reset();
    EXPECT_EQ(first.Calls + ' ' + second.Calls, "ifd iuufd");
    // One exception from each service: the failure of the first keeps neither the second from
    // being told about the focus nor both from being disposed.
    EXPECT_EQ(Logged.Take(LogLevel::Exception).size(), 2u);
}

TEST(DependancyBuilder, KeepsTheFirstInstanceOfExactlyThatType) {
    IService first, second;
    DependancyBuilder builder;
    builder.Register(&first);
    // A refused registration leaves the earlier instance in place, as the lookup after it
    // confirms.
    EXPECT_THROW(builder.Register(&second), std::invalid_argument);
    EXPECT_EQ(builder.Get<IService>(), &first);
    // A type that was not registered gives null, with no exception.
    EXPECT_EQ(builder.Get<Object>(), nullptr);
}

/// Answers what it is told to after a frame, or throws.
struct ScriptedCommand : ICommand {
    explicit ScriptedCommand(std::optional<bool> answer) : Answer(answer) {}
    float Progress() const override { return 0; }
    Task<bool> ExecuteAsync(CancellationToken) override {
        // Counted before the wait, so a run that later throws is counted as well.
        ++Runs;
        co_await NextFrame();
        // An empty answer throws std::bad_optional_access here, one frame into the run. That is
        // how a test scripts a command that throws instead of reporting failure.
        co_return Answer.value();
    }

    std::optional<bool> Answer;
    int Runs = 0;
};

TEST_F(CoreTest, ACollectionRunsAgainAfterFailingOrThrowingButNotAfterFinishing) {
    const auto flaky = std::make_shared<ScriptedCommand>(std::nullopt), last = std::make_shared<ScriptedCommand>(true);
    SequencedCommands sequence;
    sequence.Add(flaky);
    sequence.Add(last);

    // Started without waiting, so that the call on the next line finds a run in progress and joins
    // it. One logged exception for two callers shows that the command ran once.
    Owner.Run(sequence.ExecuteAsync());
    EXPECT_EQ(Finish(sequence.ExecuteAsync()), false) << "whoever waits for a run that throws gets an answer";
    EXPECT_EQ(Logged.Take(LogLevel::Exception).size(), 1u);
    flaky->Answer = false;
    EXPECT_EQ(Finish(sequence.ExecuteAsync()), false);
    // A command that answers false ends the sequence before the next one starts.
    EXPECT_EQ(last->Runs, 0);

    flaky->Answer = true;
    EXPECT_EQ(Finish(sequence.ExecuteAsync()), true);
    // The sequence has finished, so it answers true without running its commands again.
    EXPECT_EQ(Finish(sequence.ExecuteAsync()), true);
    // One run that threw, one that answered false and one that answered true. The joined call and
    // the call after finishing add none.
    EXPECT_EQ(flaky->Runs, 3);
}

TEST_F(CoreTest, ConcurrentCommandsAllRunAndReportTheirMean) {
    ConcurentCommands commands;
    commands.Add(std::make_shared<SimpleCommand>(After(Frames(3), Note("slow "))));
    commands.Add(std::make_shared<SimpleCommand>(After(NextFrame(), [] { Fail("broken"); })));
    commands.Add(std::make_shared<ScriptedCommand>(false));
    // Done as soon as it starts, so it comes first in the trace although it was added last.
    commands.Add(std::make_shared<SimpleCommand>(Note("quick ")));

    const auto report = [this](float value) { Trace += fmt::format("{} ", value); };
    EXPECT_EQ(Finish(CommandExtensions::ExecuteAsync(commands, report)), false);
    // Progress is the mean over four commands. When the quick one is done it is 1/4, and with the
    // slow one 2/4. The command that throws and the scripted one, whose progress is fixed at 0,
    // add nothing. The slow command still finishes after two others have failed.
    EXPECT_EQ(Trace, "quick 0.25 slow 0.5 ");
    EXPECT_THAT(Logged.Take(LogLevel::Error), testing::ElementsAre("broken"));
}

TEST_F(CoreTest, ForcedInitialisationRetriesUntilItSucceeds) {
    using namespace Common::Initialization;
    struct Stubborn : Object, IInitializer {
        int Attempts = 0;
        // Stays at NotInitialized even after success, so the task can learn of it from the
        // StatusChanged event alone.
        InitializationStatuses CurrentStatus() const override { return InitializationStatuses::NotInitialized; }
        void Initialize() override {
            StatusChanged.Raise(InitializationStatuses::InProgress);
            // Attempts 1 and 2 fall back to NotInitialized, and attempt 3 reports Initialized.
            StatusChanged.Raise(++Attempts < 3 ? CurrentStatus() : InitializationStatuses::Initialized);
        }
    } initializer;
    const TaskHandle forcing = Owner.Run(InitializerExtensions::ForceInitialize(initializer));
    Step(5);
    EXPECT_EQ(initializer.Attempts, 3);
    // After success the task must also have unsubscribed, since the initializer is a local that is
    // gone when the test ends.
    EXPECT_FALSE(forcing.IsRunning() || initializer.StatusChanged.HasSubscribers());
}

TEST_F(CoreTest, AWaitWithATimeoutTellsWhyItEnded) {
    using namespace Common::Tasks;
    using namespace std::chrono_literals;
    const auto always = [] { return true; };
    CancellationSource source;
    // Game time stands still from here on, so a timeout counted in scaled time would not elapse.
    Time::SetScale(0);
    EXPECT_EQ(Finish(WaitWhileOrTimeout(always, 50ms)), WaitOutcome{.IsTimeout = true});
    // The condition is false from the start, so the wait ends normally and neither flag is set.
    EXPECT_EQ(Finish(WaitWhileOrTimeout([] { return false; }, 1s)), WaitOutcome{});
    // Cancels two frames into the wait below. The result must name the cancellation and not the
    // timeout.
    Owner.Run(After(Frames(2), [&] { source.Cancel(); }));
    EXPECT_EQ(Finish(WaitWhileOrTimeout(always, 1s, source.Token())), WaitOutcome{.IsCancelled = true});

    // A clock set back a day while it waits: it still waits no longer than its timeout.
    Owner.Run(After(Frames(2), [&] { WallNow -= 24h; }));
    EXPECT_EQ(Finish(WaitWhileOrTimeout(always, 100ms)), WaitOutcome{.IsTimeout = true});
}

TEST(Formatting, AmountsAreCutOffAndNeverRounded) {
    // Digits beyond the limit are dropped: 1999 gives 1.9k with one digit and 1k with none. A
    // fraction of zeros goes altogether, so 1050 gives 1k with one digit, yet 1500 keeps both
    // digits as 1.50k with two. Negative amounts stay as they are. The largest unit is b, so huge
    // amounts get a long whole part, with digits that a double could not hold exactly.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"999", 1, "999"},           {"1000", 1, "1k"},         {"1999", 1, "1.9k"},
        {"1999", 0, "1k"},           {"1050", 1, "1k"},         {"1050", 2, "1.05k"},
        {"1500", 2, "1.50k"},        {"999999", 1, "999.9k"},   {"-5000", 1, "-5000"},
        {"123456789", 2, "123.45m"}, {"2500000000", 1, "2.5b"}, {"123456789012345678901234", 1, "123456789012345.6b"}};
    for (const auto& [value, digits, text] : cases)
        EXPECT_EQ(FormatToK(BigInteger::Parse(value), digits), text) << value;
}

TEST_F(CoreTest, TimesAreShortAndKeysAreTrimmed) {
    // Hours are shown even when they are zero.
    EXPECT_EQ(LocalizeTimeToShort(0, 5, 9), "0h 5m 9s");
    // The space and the tab around the key are removed before it is looked up.
    EXPECT_EQ(Localize(" common.free\t"), "Free");
}

TEST(Priority, TheLastOfTheBestWins) {
    // Scores by length, so "bbb" and "ccc" tie at 3 and the later one is chosen. An empty list has
    // no best element and gives an empty result.
    const auto score = [](const std::string& name) { return float(name.size()); };
    EXPECT_EQ(PriorityExtension::TryGetPriorityElement(std::vector<std::string>{"a", "bbb", "ccc", "d"}, score), "ccc");
    EXPECT_FALSE(PriorityExtension::TryGetPriorityElement(std::vector<std::string>{}, score));
}

} // namespace

} // namespace QuorvexGames::Testing
