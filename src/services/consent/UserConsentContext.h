#pragma once

#include "engine/storage/Preferences.h"
#include "platform/consent/ConsentPlatform.h"

namespace QuorvexGames::Common::Consent {

/// What the consent flow has learnt in this run, and the answers that outlast it.
struct UserConsentContext {
    std::vector<Platform::ServiceConsent> CmpConsents; ///< Oldest first.
    std::optional<Platform::ConsentStatus> CmpReadyStatus;
    bool CmpInitializationError = false;
    bool IsConsentImplied = false; ///< The player is somewhere that the flow does not ask.
    bool IsSettingsLayerShowing = false;

    static bool GdprEverAnswered() { return Preferences::Has("cons"); }
    static bool GdprConsent() { return Preferences::GetInt("cons") > 0; }
    static void SetGdprConsent(bool isGiven) { Store("cons", isGiven); }
    static bool CmpEverShown() { return Preferences::Has("conscmp"); }
    static void SetCmpAnswered() { Store("conscmp", 1); }
    static bool AttEverAnswered() { return Preferences::Has("consatt"); }
    static void SetAttAnswered() { Store("consatt", 1); }

    bool HasPlatformConsents() const { return CmpReadyStatus && !CmpReadyStatus->Consents.empty(); }

private:
    static void Store(std::string_view key, int value) {
        Preferences::SetInt(key, value);
        Preferences::Flush();
    }
};

} // namespace QuorvexGames::Common::Consent
