/*
 * Sends events through the product, app and attribution analytics of the local services and
 * compares the text that arrives there. The fixture adds the manager and grants consent; a test
 * then sends, steps frames where a sink needs them, and reads back with Sent() or EventsIn().
 * Events are compared as text, so the order of their parameters matters.
 */
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppAnalyticsWrapper.h"
#include "services/analytics/AppRestartAnalyticsHelper.h"
#include "services/analytics/AttributionWrapper.h"
#include "services/analytics/TutorialAnalyticsExtensions.h"
#include "support/game/ServicesTest.h"

namespace QuorvexGames::Testing {
namespace {

using namespace Common::Analytics;
using namespace testing;

class AnalyticsTest : public ServicesTest {
protected:
    AnalyticsTest() {
        Local.ProductAnalytics.SetUserConsent(true);
        Local.AppAnalytics.SetUserConsent(true);
        Local.Attribution.SetUserConsent(true);
    }

    /// Those of the game, without the service's own first one.
    std::vector<std::string> Sent() const {
        auto events = EventsIn(Local.ProductAnalytics.Events);
        std::erase_if(events, [](const std::string& event) { return event.starts_with("\"session_start\""); });
        return events;
    }

    AnalyticsManager& Product = Add<AnalyticsManager>();
};

TEST_F(AnalyticsTest, ParametersAreValidJsonInTheirOrder) {
    EXPECT_EQ(AnalyticsManager::ToJson({}), "{}");
    // A parameter with a name and no value is left out, at the top level and in the nested object
    // alike. 4.99f must come out as 4.99, not with the digits of the float widened to double, and
    // UINT64_MAX must not turn negative.
    EXPECT_EQ(AnalyticsManager::ToJson({{"gone"},
                                        {"z\"", "a\\\"b\n"},
                                        {"price", 4.99f},
                                        {"big", UINT64_MAX},
                                        {"in", EventParameters{{"n", -1}, {"lost"}}}}),
              R"({"z\"":"a\\\"b\n","price":4.99,"big":18446744073709551615,"in":{"n":-1}})");
    EXPECT_THAT(Logged.Take(LogLevel::Warning), ElementsAre("Skipped parameter gone", "Skipped parameter lost"));
}

TEST_F(AnalyticsTest, NamesBecomeSnakeCase) {
    // Outer spaces go, and a capital starts a new word unless a separator already did: Big_Arena
    // has one underscore, ABC gets two. Digits do not split, and a blank name ends up empty.
    const std::pair<const char*, const char*> cases[] = {{" DeathMatch ", "death_match"},
                                                         {"Big Arena", "big_arena"},
                                                         {"Big_Arena", "big_arena"},
                                                         {"ABC", "a_b_c"},
                                                         {"map2", "map2"},
                                                         {"  ", ""}};
    for (const auto& [name, formatted] : cases)
        EXPECT_EQ(ExtensionsMethods::GetFormattedToAnalytics(name), formatted);
}

TEST_F(AnalyticsTest, EventsWaitForTheUserIdAndSurviveAFailingService) {
    AnalyticsEventsExtensions::SendRateUsEvent(Product, 5);
    EXPECT_THAT(Sent(), IsEmpty());
    Step(5);
    EXPECT_THAT(Sent(), ElementsAre(R"("rate_us","parameters":{"rate_result":5}})"));

    // No frame passes from here on. The failed event is kept, and the next successful send
    // delivers it too: the rating from before, the finish and the booster slot make three.
    Local.ProductAnalytics.Events.Fails = true;
    AnalyticsEventsExtensions::SendLevelFinishEvent(Product, {});
    EXPECT_THAT(Logged.Take(LogLevel::Warning), ElementsAre(HasSubstr("level_finish"), HasSubstr("buffer")));
    Local.ProductAnalytics.Events.Fails = false;
    AnalyticsEventsExtensions::SendBuyBoosterSlotEvent(Product);
    EXPECT_THAT(Sent(), SizeIs(3));
}

TEST_F(AnalyticsTest, SomeEventsAreNotSent) {
    Step(5);
    Product.SendEvent("", {});
    Data.TutorialBoosterQuitted = 1;
    TutorialAnalyticsExtensions::SendTutorialEvent(Product, 17, "tutorial_completed", TutorialType::Booster);
    // A step number is put before the name, 2 and tap giving 2_tap, while a negative one leaves
    // the name alone. The quit flag stops the booster step above but not these other types.
    TutorialAnalyticsExtensions::SendTutorialEvent(Product, 2, "tap", TutorialType::BattlePass);
    TutorialAnalyticsExtensions::SendTutorialEvent(Product, -1, "skip", TutorialType::Talents);
    Local.Device.DevelopmentBuild = true;
    AnalyticsEventsExtensions::SendRateUsEvent(Product, 5);
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"("step_name":"2_tap")"), HasSubstr(R"("step_name":"skip")")));
}

TEST_F(AnalyticsTest, TheOtherSinksConvertTheirParameters) {
    AttributionWrapper attribution;
    AttributionAnalyticsExtensions::SendAttributionPurchase(attribution, "gems", 4.5f, "EUR");
    EXPECT_THAT(EventsIn(Local.Attribution.Events),
                ElementsAre(HasSubstr(
                    R"({"af_content_id":"gems","af_revenue":"4.50","af_currency":"EUR","af_quantity":"1"})")));

    AppAnalyticsWrapper suite;
    // Sent before the first frame, this event is lost with a warning; it is not held back as the
    // manager's events are.
    suite.SendEvent("early", {});
    Step(2);
    // The plain int is dropped with a warning, while the 64-bit integer and the float go through.
    suite.SendEvent("late", {{"narrow", 1}, {"wide", std::int64_t(2)}, {"real", 0.5f}});
    Guarded([] { Fail("boom"); });
    EXPECT_THAT(Logged.Take(LogLevel::Exception), SizeIs(1));
    EXPECT_THAT(Logged.Take(LogLevel::Warning),
                ElementsAre(HasSubstr("Cold not SendEvent early"), HasSubstr("for narrow")));
    EXPECT_THAT(EventsIn(Local.AppAnalytics.Events), ElementsAre(R"("late","parameters":{"wide":2,"real":0.5}})",
                                                                 AllOf(HasSubstr("fatal"), HasSubstr("boom"))));
}

TEST_F(AnalyticsTest, AMatchLeftByClosingTheGameIsReportedOnce) {
    bool canStore = true;
    const auto start = [&] {
        const auto store = [&] {
            if (!canStore)
                Fail("the disk is full");
            Data.SetLastMatchData({{"place", 3}, {"result", "game_closed"}});
        };
        auto& helper = Add<AppRestartAnalyticsHelper>([] { return true; }, store);
        Step(5);
        return Ref(&helper);
    };

    // The flag is set with no match data behind it, so the start clears it and sends nothing.
    Data.NeedToSendAnalyticsAfterClosingGame = 1;
    const auto firstRun = start();
    EXPECT_EQ(Data.NeedToSendAnalyticsAfterClosingGame, 0) << "although there was no record";

    canStore = false;
    // Losing focus calls the store function. When that throws, the flag must stay 0, or the next
    // start would report a match that was not saved.
    TheRuntime->SetFocus(false);
    EXPECT_EQ(Data.NeedToSendAnalyticsAfterClosingGame, 0);
    Logged.Take(LogLevel::Exception);
    canStore = true;
    TheRuntime->SetFocus(true);
    TheRuntime->SetFocus(false);
    TheRuntime->SetFocus(true);
    EXPECT_EQ(Data.NeedToSendAnalyticsAfterClosingGame, 0) << "the player came back";

    TheRuntime->SetFocus(false);
    // Inactive, the helper misses the return of focus and does not clear the flag, so the record
    // stays as it would if the process were killed.
    firstRun->GetObject().SetActive(false);
    TheRuntime->SetFocus(true);
    // The first start sends the record and clears the flag; the second finds nothing to send.
    start();
    start();
    EXPECT_THAT(Sent(), ElementsAre(R"("level_finish","parameters":{"place":3,"result":"game_closed"}})"));
    TheRuntime->Shutdown(); // It calls the helpers, which refer to `canStore`.
}

} // namespace
} // namespace QuorvexGames::Testing
