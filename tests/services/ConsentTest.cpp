/*
 * Plays the consent questions at the start of the game on its own screens, in several locales, and
 * checks what the answers allow. StartIn restarts the game in a locale, Press answers, and
 * AwaitMainScene waits until the start is through; after that the tests look at the consent for
 * ads and at whether an event reaches its file. Answers carry over from one start to the next
 * within a test, so the order of the starts matters. The last test runs without the game and
 * checks how texts are broken into lines.
 */
#include "core/bus/EventManager.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Scene.h"
#include "platform/LocalServices.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/UserConsentLocalization.h"
#include "services/consent/UserConsentManager.h"
#include "support/game/GameTest.h"

namespace QuorvexGames::Testing {
namespace {

using namespace Common::Consent;
using namespace testing;
using Common::Ads::AdManager;
using Common::Ads::AdStatuses;

class ConsentTest : public GameTest {
protected:
    void StartIn(const char* locale) {
        SetLocale(locale);
        Game.Restart();
    }

    void Press(const char* button) {
        Game.Until(button);
        Game.Wait(0.3f);
        Game.Tap(button);
    }

    void AwaitMainScene() {
        // The popup holds the start back, and no EventManager exists until it is answered, so its
        // instance marks the main scene.
        Game.Until([] { return EventManager::TryInstance() != nullptr; }, 3, "the main scene");
        Game.Step(10);
    }

    /// Whether an event that is sent now reaches its file.
    bool IsRecording() const {
        const std::string before = ReadFile("analytics/product.jsonl");
        AnalyticsEventsExtensions::SendRateUsEvent(Common::Analytics::AnalyticsManager::Instance(), 5);
        return ReadFile("analytics/product.jsonl") != before;
    }

    static Platform::LocalServices& Local() { return Platform::LocalServices::Instance(); }
    static UserConsentManager& Manager() { return UserConsentManager::Instance(); }
};

TEST_F(ConsentTest, WhereTheLayerIsNotNeededOnlyThePopupIsShownAndOnlyOnce) {
    StartIn("en_US.UTF-8");
    Press("Privacy");
    EXPECT_THAT(Game.Dump(), HasSubstr("Nothing leaves this device"));
    Press("Done");
    // Longer than the 20 seconds after which a silent service is given up further down: the popup
    // itself does not run out.
    Game.Wait(25);
    EXPECT_EQ(EventManager::TryInstance(), nullptr);
    Press("Accept");
    AwaitMainScene();

    StartIn("en_US.UTF-8");
    AwaitMainScene();
    EXPECT_TRUE(Local().Ads.HasUserConsent());
    EXPECT_TRUE(IsRecording());
    EXPECT_FALSE(Manager().NeedShowCmpButton());
    EXPECT_FALSE(Preferences::Has("conscmp"));
}

TEST_F(ConsentTest, AnAcceptedLayerHoldsAtTheSecondStart) {
    StartIn("de_DE.UTF-8");
    Press("\"Alle akzeptieren\"");
    Press("\"Akzeptieren\"");
    AwaitMainScene();

    StartIn("de_DE.UTF-8");
    AwaitMainScene();
    EXPECT_TRUE(Local().Ads.HasUserConsent());
    EXPECT_TRUE(IsRecording());
    EXPECT_THAT(ReadFile("analytics/attribution.jsonl"), HasSubstr(Local().Identity.Id()));
    EXPECT_THAT(ReadFile("analytics/social.jsonl"), HasSubstr("app_activated"));
}

TEST_F(ConsentTest, ARefusalStillGetsAdsButRecordsNothingUntilItIsChanged) {
    StartIn("fr_FR.UTF-8");
    Press("DenyAll");
    Press("Accept");
    AwaitMainScene();
    EXPECT_FALSE(Local().Ads.HasUserConsent());

    StartIn("en_US.UTF-8"); // The answer goes along to a country that would not ask.
    AwaitMainScene();
    EXPECT_FALSE(Local().Ads.HasUserConsent());
    EXPECT_TRUE(AdManager::Instance().IsRewardedAvailable());
    EXPECT_FALSE(IsRecording());
    EXPECT_FALSE(std::filesystem::exists(Folder.Path / "analytics"));

    ASSERT_TRUE(Manager().NeedShowCmpButton());
    // Neither the second request nor the end of the tasks that asked may disturb the open layer:
    // its switches still work, and one save closes it.
    Owner.Run(Manager().ShowCmpFromSettings());
    Owner.Run(Manager().ShowCmpFromSettings());
    Owner.StopTasks();
    // Two purposes are switched on and social stays refused, so its file is still empty at the
    // end.
    Press("Ads/Switch");
    Press("ProductAnalytics/Switch");
    Press("SaveChoices");
    Game.Away(1);
    EXPECT_FALSE(Game.IsOnScreen("SaveChoices"));
    EXPECT_TRUE(Local().Ads.HasUserConsent());
    EXPECT_TRUE(IsRecording());
    EXPECT_EQ(ReadFile("analytics/social.jsonl"), "");
}

TEST_F(ConsentTest, WhateverGoesWrongTheGameStartsWithoutConsent) {
    const auto expectStartWithoutConsent = [&] {
        AwaitMainScene();
        EXPECT_FALSE(Local().Ads.HasUserConsent());
        EXPECT_FALSE(IsRecording());
    };

    StartIn("de_DE.UTF-8");
    // Set after the restart and still in time, since the layer is asked for in the frames that
    // follow.
    Local().Consent.ShowLayer = [](auto&) { Fail("no layer"); };
    expectStartWithoutConsent();

    StartIn("en_US.UTF-8");
    Local().Consent.KnowsLocation = false;
    expectStartWithoutConsent();
    EXPECT_THAT(Logged.Take(LogLevel::Error), ElementsAre(HasSubstr("no layer"), HasSubstr("no location")));

    StartIn("en_US.UTF-8");
    Local().Consent.Answers = Platform::Answer::Never;
    Time::SetScale(0);
    // Without an answer the popup comes between 19.9 and 20.2 seconds, and it does so at time
    // scale 0, so the limit does not run on scaled time.
    Game.Wait(19.9f);
    EXPECT_FALSE(Game.IsOnScreen("Accept"));
    Game.Until("Accept", 0.3f);
    Time::SetScale(1);
    Press("Accept");
    expectStartWithoutConsent();

    StartIn("en_US.UTF-8");
    Local().Consent.Answers = Platform::Answer::Fail;
    expectStartWithoutConsent();
}

TEST_F(ConsentTest, ThePopupFromTheSettingsStoresNothing) {
    Launch();
    // Cleared first, so that the last check can tell whether accepting here stored the consent
    // again.
    UserConsentManager::RemoveGdprConsent();
    const TaskHandle popup = Owner.Run(Manager().ShowGdprPopup(true));
    Press("Accept");
    Game.Step(2);
    EXPECT_FALSE(popup.IsRunning());
    EXPECT_FALSE(UserConsentManager::GdprConsent());
}

TEST_F(ConsentTest, EveryLanguageHasItsOwnTextsAndAllOfThemFit) {
    std::set<std::string> seen;
    const auto inspect = [&](const char* screen, const char* locale) {
        Game.Wait(0.4f);
        std::string texts;
        for (Label* label : Scene::Instance().Find(screen)->GetComponentsInChildren<Label>()) {
            EXPECT_FALSE(label->Overflows()) << locale << ": " << label->Text();
            texts += label->Text();
        }
        seen.insert(texts);
    };
    for (const char* locale :
         {"en_GB", "es_MX", "de_AT", "fr_CA", "pt_PT", "ru_RU", "ar_EG", "he_IL", "th_TH", "hi_IN", "fi_FI"}) {
        StartIn(locale);
        Owner.Run(Manager().ShowGdprPopup(true));
        inspect("ConsentPopup", locale);
        for (const char* page : {"page:terms", "page:privacy"}) {
            Local().Links.Open(page);
            inspect("Page", locale);
            Game.Tap("Done");
        }
        // Where the locale needs the layer, it is up by itself after the start; elsewhere it has
        // to be asked for.
        if (!Game.IsOnScreen("AcceptAll"))
            Owner.Run(Manager().ShowCmpFromSettings());
        inspect("ConsentLayer", locale);
    }
    // Ten languages with a popup, two pages and a layer each make 40 different texts. fi_FI is the
    // eleventh locale: it has no texts of its own, falls back to ones already seen and logs the
    // error below.
    EXPECT_THAT(seen, SizeIs(10 * 4));
    EXPECT_THAT(Logged.Take(LogLevel::Error), ElementsAre(HasSubstr("Can't find language with iso fi-fi!")));
}

TEST_F(ConsentTest, TheHouseAdTakesEveryTouchAndClosingItEarnsNothing) {
    Launch();
    Game.Step(10);
    std::vector<AdStatuses> results;
    const auto show = [&] {
        AdManager::Instance().ShowRewarded("test", [&](AdStatuses status) { results.push_back(status); });
        Game.Wait(1);
    };

    show();
    EXPECT_THAT(Canvases::Instance().TargetAt({5, 5})->Path(), HasSubstr("HouseAd/"));
    Game.Tap("HouseAd/Close");
    Game.Wait(0.5f);
    // Closed after a second, the ad counts as canceled; left alone for 3.2 seconds, it counts as
    // watched and goes away by itself.
    show();
    Game.Wait(2.2f);
    EXPECT_THAT(results, ElementsAre(AdStatuses::Canceled, AdStatuses::Watched));
    EXPECT_FALSE(Game.IsOnScreen("HouseAd/Close"));
}

using ConsentTextsTest = EngineTest;

TEST_F(ConsentTextsTest, LongTextsAreBrokenAtTheirMarks) {
    UserConsentLocalization texts;
    texts.localizations = {
        {.languageIso = "ru-RU", .GDPRTermsButton = "ааааа ббббб вввввв", .GDPRPrivacyButton = " ааааа ббббб ввввв "},
        {.languageIso = "ar", .GDPRDescription = "شروط شركة <companyname> نعم"},
        {.languageIso = "iw-IL"},
    };
    texts.SetLanguage("RU-by");
    // The terms text has 18 characters and breaks before its last word; the privacy text, 17 once
    // trimmed, stays on one line. RU-by finds the ru-RU entry, so neither case nor region has to
    // match.
    EXPECT_EQ(texts.GetGDPRTermsButtonTextLocalized(), "ааааа ббббб\nвввввв");
    EXPECT_EQ(texts.GetGDPRPrivacyButtonTextLocalized(), "ааааа ббббб ввввв");
    texts.SetLanguage("iw-il");
    EXPECT_THAT(texts.GetGDPRDescriptionLocalized("Acme"), HasSubstr("\nשל Acme ומאשר\n"));

    texts.SetLanguage("ar-eg");
    // A name of 11 characters stays on the line of the word before it, one of 12 gets a line to
    // itself.
    EXPECT_EQ(texts.GetGDPRDescriptionLocalized("Eleven Long"), "شروط\nشركة Eleven Long\nنعم");
    EXPECT_EQ(texts.GetGDPRDescriptionLocalized("Twelve Wider"), "شروط\nشركة\nTwelve Wider\nنعم");
    // Without the mark for the name the text comes back as it is, with no breaks and no name.
    texts.localizations[1].GDPRDescription = "نعم نعم";
    EXPECT_EQ(texts.GetGDPRDescriptionLocalized("Acme"), "نعم نعم");
}

} // namespace
} // namespace QuorvexGames::Testing
