/*
 * Carries out the steps that UserConsentManager runs one after another. The steps are const and
 * keep nothing themselves: the platform's callbacks and the answers land in the shared
 * UserConsentContext, from which later steps and the manager read. InitStep has to run before
 * CmpStep, which polls for what those callbacks leave behind. The start flow and the settings step
 * share one routine for showing the platform's layer and recording the answer. Telling the outside
 * services is mostly left to the manager once the steps are done.
 */
#include "services/consent/ConsentSteps.h"

#include "core/util/ScopeExit.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/storage/EnumNames.h"
#include "platform/OutsideServices.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/consent/UserConsentContext.h"
#include "services/consent/UserConsentManager.h"
#include "services/consent/UserConsentSettings.h"

namespace QuorvexGames::Common::Consent {
namespace {

using Platform::Outside;

constexpr int PlatformTimeout = 10000; ///< Milliseconds.

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    UserConsentManager::Log(fmt::format(format, std::forward<Args>(args)...));
}

std::string_view TextOf(bool flag) {
    return flag ? "True" : "False";
}

// Appends instead of replacing, because HasConsent lets the last entry for a service win. It also
// stores the lasting mark that CmpEverShown reads, so later runs no longer take CmpStep's country
// shortcut.
void ApplyConsent(const std::vector<Platform::ServiceConsent>& consents, UserConsentContext& context) {
    Note("CMP consents received {}", consents.size());
    context.CmpConsents.insert(context.CmpConsents.end(), consents.begin(), consents.end());
    context.SetCmpAnswered();
}

Task<> CollectConsent(UserConsentContext& context) {
    // Shared with the callback, so an answer that arrives after this coroutine has been stopped
    // still has somewhere valid to go.
    const auto response = std::make_shared<std::optional<Platform::ConsentResponse>>();
    Outside().Consent.ShowFirstLayer([response](const Platform::ConsentResponse& given) { *response = given; });
    Note("Waiting for CMP consent.");
    // There is no time limit, as the player may read for as long as they like. An answer with an
    // empty list also ends the wait, since only its arrival is tested.
    co_await WaitUntil([response] { return response->has_value(); });
    Note("Waiting for CMP consent is done.");
    ApplyConsent((*response)->Consents, context);
}

/// Whether the player may be asked for the permission to track.
bool Prewarm(ATTManagerAuthorizationStatus status) {
    using enum ATTManagerAuthorizationStatus;
    // Denied passes only if an answer was stored earlier; without one it is taken as a refusal at
    // system level.
    if (status == NotDetermined || (status == Denied && UserConsentContext::AttEverAnswered())) {
        Note("Fake prewarm");
        return true;
    }
    Note("ATT Step: skip step!");
    Note("ATT Step: prewarm window skipped, since ATT is {}.",
         status == Denied ? "forbidden on system level" : "provided");
    return false;
}

} // namespace

Task<> InitStep::DoStep(const UserConsentSettings& settings, UserConsentContext& context) const {
    // Returns before anything is configured or initialized, and leaves the context as it was.
    if (settings.cmpSettingsId.empty())
        co_return UserConsentManager::LogError(
            "The consent platform's settings id is not available in the consent settings");
    Outside().Consent.Configure({.SettingsId = settings.cmpSettingsId,
                                 .DebugMode = Outside().Device.IsDevelopmentBuild(),
                                 .RequestTimeout = PlatformTimeout,
                                 .InitializationTimeout = PlatformTimeout,
                                 .ConsentMediation = true,
                                 .DisableSystemBackButton = true});
    co_await NextFrame();

    // Both callbacks may run long after this step has returned. They hold the context by
    // reference, which works because it outlives the steps, and must not capture locals of this
    // coroutine by reference.
    const auto onReady = [&context](const Platform::ConsentStatus& status) {
        context.CmpReadyStatus = status;
        // The empty location only serves the log line; the stored status keeps its missing
        // location, which CmpStep tests for.
        const auto location = status.Location.value_or(Platform::ConsentLocation());
        Note("Consent platform status received. Status: should collect {}; geo {}; consents {}location {} region {}",
             TextOf(status.ShouldCollectConsent), TextOf(status.IsBannerRequired), status.Consents.size(),
             location.CountryCode, location.RegionCode);
    };
    Outside().Consent.Initialize(onReady, [&context](const std::string& message) {
        UserConsentManager::LogWarning("Consent platform initialization error: " + message);
        context.CmpInitializationError = true;
    });
}

Task<> CmpStep::DoStep(const UserConsentSettings& settings, UserConsentContext& context) const {
    Note("CMP step started. Waiting for the consent platform's initialization.");
    // The limit is tested after the frame and before the loop's condition, so a platform that gets
    // ready in the very frame that passes 20 seconds still counts as timed out. If it is ready on
    // entry, no frame is spent.
    for (float waited = 0; !Outside().Consent.IsInitialized() && !context.CmpInitializationError;) {
        waited += Time::RealDelta();
        co_await NextFrame();
        if (waited > MaxTimeWaitingCmp)
            co_return Note("CMP step skipped because of timeout. Probably poor internet connection.");
    }
    if (context.CmpInitializationError)
        co_return Note("CMP step skipped because of the consent platform's initialization error.");
    // The platform can report itself initialized without the ready callback having filled this in,
    // and the dereference below needs a value.
    if (!context.CmpReadyStatus)
        co_return Note("CMP ready status not gained!");
    // A copy, because the ready callback could replace the context's status while this coroutine
    // is suspended, and `country` refers into it.
    const Platform::ConsentStatus status = *context.CmpReadyStatus;
    // Throws, which ends the whole flow in RunFlow and not just this step.
    if (!status.Location)
        Fail("the consent platform gave no location");

    const std::string& country = status.Location->CountryCode;
    Note("Waiting for init is complete. Should collect consent {} geo is {}", TextOf(status.ShouldCollectConsent),
         country);
    // An earlier answer outweighs the country: a player who answered in a listed country and now
    // starts the game in an unlisted one goes on to the branches below.
    if (!context.CmpEverShown() && !settings.IsCmpCountry(country)) {
        Note("Skip CMP step! User region is not in CMP regions: {}", country);
        co_await NextFrame();
        Note("Setting the analytics consents anyway.");
        Outside().AppAnalytics.SetConsent({true, true, true, true});
        // Makes HasConsent true for services without an entry of their own. No answer is stored,
        // so the country is looked at again in the next run.
        context.IsConsentImplied = true;
    } else if (status.ShouldCollectConsent) {
        co_await CollectConsent(context);
    } else {
        // The platform already holds the answers, so they are taken over without showing anything.
        ApplyConsent(status.Consents, context);
    }
}

Task<> GdprStep::DoStep(const UserConsentSettings&, UserConsentContext& context) const {
    Note("Gdpr step started");
    if (context.GdprEverAnswered())
        co_return Note("Found GDPR consent, skip the step.");
    Note("No GDPR consent is stored, starting the own popup flow.");
    co_await UserConsentManager::Instance().ShowGdprPopup(false);
}

// Counts only where this step stands in the flow's list, since RunSettingsStep calls DoStep
// directly.
bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext& context) const {
    return context.HasPlatformConsents();
}

Task<> SettingsCmpStep::DoStep(const UserConsentSettings&, UserConsentContext& context) const {
    // Tests and sets in one go. A second caller leaves before the guard below exists, and so
    // cannot clear the flag of the first.
    if (std::exchange(context.IsSettingsLayerShowing, true))
        co_return Note("Another instance of settings is showing, or preparing to show!");
    // Clears the flag on every way out, including an exception or the destruction of the suspended
    // coroutine.
    const ScopeExit closed([&context] { context.IsSettingsLayerShowing = false; });
    Note("Show CMP not from start flow!");
    co_await CollectConsent(context);
}

Task<> AttStep::DoStep(const UserConsentSettings&, UserConsentContext&) const {
    co_return Note("ATT dialog is ignored on {}", "Android");
}

Task<> PrewarmedAttStep::DoStep(const UserConsentSettings& settings, UserConsentContext& context) const {
    auto status = ATTManagerAuthorizationStatus::NotDetermined;
    // The callback writes to a local by reference and the result is read right after, so this
    // relies on CheckAttStatus answering before it returns.
    UserConsentManager::CheckAttStatus([&](ATTManagerAuthorizationStatus answer) { status = answer; });
    Note("ATT Step: get att status...");
    Note("ATT Step: status received: {}", EnumName(status));
    if (!Prewarm(status))
        co_return Note("Prewarm returned false");
    if (status == ATTManagerAuthorizationStatus::Denied)
        co_return Note("ATT Step: open application settings");
    co_await AttStep::DoStep(settings, context);
    context.SetAttAnswered();
}

} // namespace QuorvexGames::Common::Consent
