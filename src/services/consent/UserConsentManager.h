#pragma once

#include "engine/base/Event.h"
#include "services/consent/ConsentSteps.h"
#include "services/consent/UserConsentContext.h"

namespace QuorvexGames::Common::Consent {

class UserConsentLocalization;

/// Asks for the player's consent at the start and again from the settings, and tells each outside service the answer.
class UserConsentManager final : public Object, public Single<UserConsentManager> {
public:
    static constexpr std::string_view ManagerVersion = "5.0.3";
    static constexpr std::string_view GdprSettingsFileName = "UserConsentSettings";
    static constexpr std::string_view GdprLocalizationFileName = "UserConsentLocalization";

    /// Throws when its settings are missing, or lack one of the two steps that every flow needs.
    UserConsentManager();
    ~UserConsentManager() override { StopTasks(); }

    /// `flowFinished` is called whatever happens: a step that fails ends the flow without consent.
    void StartFlow(Action flowFinished);
    /// The player's latest answer; true where the flow does not ask, and false when it could not find out.
    bool HasConsent(Platform::ConsentService service) const;

    /// Whether the settings window offers the platform's layer.
    bool NeedShowCmpButton() const;
    // The layer and the popup are seen through to their end even when the task that awaits them is stopped.
    Task<> ShowCmpFromSettings();
    Task<> TryShowCmpIfNeverShown();
    /// Ends when the popup has been accepted; from the settings, that only closes it.
    Task<> ShowGdprPopup(bool fromSettings);
    Task<> ShowAtt();

    /// Answers at once.
    static void CheckAttStatus(const std::function<void(ATTManagerAuthorizationStatus)>& callback);
    static bool IsIosAttVersion() { return false; }
    static bool GdprConsent() { return UserConsentContext::GdprConsent(); }
    static void RemoveGdprConsent() { UserConsentContext::SetGdprConsent(false); }

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

private:
    Task<> RunFlow(Action flowFinished);
    Task<> RunSettingsStep();
    bool IsInCmpCountry() const;
    bool CmpIsReadyButNotShown() const;
    void PassOnConsent() const;

    const UserConsentSettings& _userConsentSettings;
    UserConsentLocalization& _userConsentLocalization;
    UserConsentContext _userConsentContext;
};

} // namespace QuorvexGames::Common::Consent
