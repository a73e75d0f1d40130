/*
 * Runs the consent flow and turns its outcome into a yes or no for each outside service. The
 * constructor loads the settings and texts; StartFlow then runs the init step and the listed steps
 * in order, all sharing one context. When they are done, or one has thrown, PassOnConsent reads
 * the context through HasConsent and informs the services. The settings window later reuses the
 * same context, so a new answer builds on the earlier ones.
 */
#include "services/consent/UserConsentManager.h"

#include "engine/base/Log.h"
#include "platform/OutsideServices.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/consent/GDPRWindowController.h"
#include "services/consent/UserConsentLocalization.h"
#include "services/consent/UserConsentSettings.h"

namespace QuorvexGames::Common::Consent {
namespace {

constexpr std::string_view LogPrefix = "[Quorvex User Consent Manager] ";

const UserConsentSettings& LoadSettings() {
    // Fail throws, so no manager comes into being without its settings.
    if (!Resources::Exists(UserConsentManager::GdprSettingsFileName))
        Fail("{}Can't find User Consent Settings under Resources folder!", LogPrefix);
    return Resources::Load<UserConsentSettings>(UserConsentManager::GdprSettingsFileName);
}

template <class Step>
bool HasStep(const UserConsentSettings& settings) {
    // The cast also accepts classes derived from Step. An empty entry gives a null pointer and
    // does not count.
    return std::ranges::any_of(
        settings.steps, [](const Asset<BaseStep>& step) { return dynamic_cast<const Step*>(step.Get()) != nullptr; });
}

} // namespace

UserConsentManager::UserConsentManager()
    : _userConsentSettings(LoadSettings()),
      _userConsentLocalization(Resources::Load<UserConsentLocalization>(GdprLocalizationFileName)) {
    // The language is chosen once, here; a later change of the device's language does not reach
    // the popup.
    _userConsentLocalization.SetLanguage(UserConsentLocalization::GetLanguageIso());
    if (!HasStep<GdprStep>(_userConsentSettings) || !HasStep<CmpStep>(_userConsentSettings))
        Fail("{}Can't find GDPR or CMP step in User Consent Settings! They are necessary!", LogPrefix);
    Log(fmt::format("{} version initialized!", ManagerVersion));
    Log("Consent platform settings id: " + _userConsentSettings.cmpSettingsId);
}

void UserConsentManager::StartFlow(Action flowFinished) {
    // The task refers to this object's members, which is why the destructor stops tasks. The
    // action is moved into the coroutine and lives as long as it does.
    Run(RunFlow(std::move(flowFinished)));
}

Task<> UserConsentManager::RunFlow(Action flowFinished) {
    try {
        co_await _userConsentSettings.initStep->DoStep(_userConsentSettings, _userConsentContext);
        for (const Asset<BaseStep>& listed : _userConsentSettings.steps) {
            const BaseStep& step = *listed;
            // Asked right before each step and not up front, so the answer takes in what earlier
            // steps left in the context.
            if (step.IsStepReadyToDo(_userConsentContext))
                co_await step.DoStep(_userConsentSettings, _userConsentContext);
            else
                Log(fmt::format("QuorvexGames.Common.Consent.{} is skipped!", TypeName(typeid(step))));
        }
    } catch (const std::exception& error) {
        LogError(fmt::format("The consent flow ends without consent: {}", error.what()));
        // Drops what earlier steps had gathered. If CmpStep recorded a grant for Ads and GdprStep
        // then throws because texts are missing, HasConsent gives false for Ads as for the rest.
        // Answers already written to the preferences stay.
        _userConsentContext.CmpConsents.clear();
        _userConsentContext.IsConsentImplied = false;
    }
    // Stands after the catch so that it runs on success and failure alike, and before the action
    // so that the caller finds the services already informed.
    PassOnConsent();
    Log("Consent flow finished.");
    if (flowFinished)
        flowFinished();
}

bool UserConsentManager::HasConsent(Platform::ConsentService service) const {
    bool isGranted = _userConsentContext.IsConsentImplied;
    // Runs to the end without stopping at the first match, because the list is oldest first: with
    // Ads granted at the start and refused later in the settings, the second entry makes it false.
    // A service with no entry keeps the implied value.
    for (const Platform::ServiceConsent& consent : _userConsentContext.CmpConsents)
        if (consent.Service == service)
            isGranted = consent.IsGranted;
    return isGranted;
}

// Refusals are passed on as well as grants. A service added to the enum also needs a line here, or
// it is never told.
void UserConsentManager::PassOnConsent() const {
    using enum Platform::ConsentService;
    const Platform::OutsideServices& outside = Platform::Outside();
    outside.Ads.SetUserConsent(HasConsent(Ads));
    outside.ProductAnalytics.SetUserConsent(HasConsent(ProductAnalytics));
    outside.Attribution.SetUserConsent(HasConsent(Attribution));
    outside.AppAnalytics.SetUserConsent(HasConsent(AppAnalytics));
    outside.Social.SetUserConsent(HasConsent(Social));
}

bool UserConsentManager::IsInCmpCountry() const {
    const auto& status = _userConsentContext.CmpReadyStatus;
    // False until the status has arrived, and also when it carries no location.
    return status && status->Location && _userConsentSettings.IsCmpCountry(status->Location->CountryCode);
}

// A player who has answered before can change their mind from any country; one who never has is
// offered the layer only in a listed country.
bool UserConsentManager::NeedShowCmpButton() const {
    return _userConsentContext.HasPlatformConsents() && (UserConsentContext::CmpEverShown() || IsInCmpCountry());
}

// Covers a platform that became ready too late: CmpStep gave up after 20 seconds, and the callback
// filled in the status afterwards. Once an answer is recorded, CmpEverShown turns this false.
bool UserConsentManager::CmpIsReadyButNotShown() const {
    return _userConsentContext.HasPlatformConsents() && !UserConsentContext::CmpEverShown() && IsInCmpCountry();
}

Task<> UserConsentManager::ShowCmpFromSettings() {
    // The step gets a task of its own and this coroutine merely watches the handle. Awaiting the
    // step directly would tie it to the caller, and stopping that caller would lose the answer and
    // the call to PassOnConsent.
    const TaskHandle step = Run(RunSettingsStep());
    co_await WaitWhile([step] { return step.IsRunning(); });
}

Task<> UserConsentManager::RunSettingsStep() {
    co_await _userConsentSettings.settingsCmpStep->DoStep(_userConsentSettings, _userConsentContext);
    // If the layer was already showing, the step returned at once and this repeats the known
    // answers; the new one is passed on by the task that opened the layer.
    PassOnConsent();
}

Task<> UserConsentManager::TryShowCmpIfNeverShown() {
    if (!CmpIsReadyButNotShown())
        co_return Log("Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, or not "
                      "necessary!");
    Log("Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
    co_await ShowCmpFromSettings();
}

Task<> UserConsentManager::ShowGdprPopup(bool fromSettings) {
    const UserConsentSettings& settings = _userConsentSettings;
    const UserConsentLocalization& texts = _userConsentLocalization;
    // Before the popup is made, so that missing texts leave no empty one in the player's way.
    const GDPRWindowController::Content content{.HeaderText = texts.GetGDPRHeaderLocalized(),
                                                .MainText = texts.GetGDPRDescriptionLocalized(settings.companyName),
                                                .TermsButton = texts.GetGDPRTermsButtonTextLocalized(),
                                                .PrivacyButton = texts.GetGDPRPrivacyButtonTextLocalized(),
                                                .LinkTerms = settings.termsLink,
                                                .LinkPrivacy = settings.privacyLink,
                                                .Accept = texts.GetAcceptText(),
                                                .GoesOverflow = texts.IsOverflowRequired(),
                                                .IsThai = texts.GetIsThai(),
                                                .CompanyName = settings.companyName,
                                                .CompanyLogo = settings.companyLogo,
                                                .PartnerLogo = settings.partnerLogo};
    const Ref<GDPRWindowController> popup = settings.popupTemplate.Instantiate();
    // Captures by value and without `this`, since the button may call it after the awaiting
    // coroutine is gone. The consent is stored before the popup is destroyed, so whoever waits for
    // the popup to end finds it saved.
    const auto accept = [popup, fromSettings] {
        if (!fromSettings) {
            UserConsentContext::SetGdprConsent(true);
            Log("GDPR consent received!");
        }
        popup->GetObject().Destroy();
    };
    popup->Initialize(accept, content);
    if (!fromSettings)
        Log("GDPR window is shown! Wait for confirmation");
    // The Ref turns false once the object is destroyed, whoever destroys it, so the end of this
    // wait alone does not prove acceptance.
    co_await WaitWhile([popup] { return bool(popup); });
}

Task<> UserConsentManager::ShowAtt() {
    return _userConsentSettings.prewarmedAttStep->DoStep(_userConsentSettings, _userConsentContext);
}

// The callback has to run before this returns, because PrewarmedAttStep lends it a local variable.
void UserConsentManager::CheckAttStatus(const std::function<void(ATTManagerAuthorizationStatus)>& callback) {
    callback(ATTManagerAuthorizationStatus::Authorised);
}

void UserConsentManager::Log(std::string_view text) {
    Engine::Log::Info("{}{}", LogPrefix, text);
}

void UserConsentManager::LogWarning(std::string_view text) {
    Engine::Log::Warning("{}{}", LogPrefix, text);
}

void UserConsentManager::LogError(std::string_view text) {
    Engine::Log::Error("{}{}", LogPrefix, text);
}

} // namespace QuorvexGames::Common::Consent
