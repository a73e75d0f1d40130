#pragma once

#include "engine/async/Task.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Common::Consent {

class UserConsentSettings;
struct UserConsentContext;

enum class ATTManagerAuthorizationStatus { NotDetermined, Authorised, Denied, Restricted };
ENUM_NAMES(ATTManagerAuthorizationStatus, NotDetermined, Authorised, Denied, Restricted)

/// One step of the consent flow. Steps are shared configuration, so whatever they learn goes into the context, which
/// like the settings outlives them.
class BaseStep : public ConfigAsset {
public:
    virtual bool IsStepReadyToDo(const UserConsentContext&) const { return true; }
    virtual Task<> DoStep(const UserConsentSettings& settings, UserConsentContext& context) const = 0;

    RECORD(BaseStep, ())
};

/// Starts the consent platform, without waiting for it.
class InitStep final : public BaseStep {
public:
    Task<> DoStep(const UserConsentSettings& settings, UserConsentContext& context) const override;

    RECORD(InitStep, ())
};

/// Waits for the platform, and shows its layer where consent has to be collected.
class CmpStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20; ///< Seconds of real time.

    Task<> DoStep(const UserConsentSettings& settings, UserConsentContext& context) const override;

    RECORD(CmpStep, ())
};

/// Shows the consent popup unless it has been accepted before.
class GdprStep final : public BaseStep {
public:
    Task<> DoStep(const UserConsentSettings& settings, UserConsentContext& context) const override;

    RECORD(GdprStep, ())
};

/// Shows the platform's layer on the player's request.
class SettingsCmpStep final : public BaseStep {
public:
    bool IsStepReadyToDo(const UserConsentContext& context) const override;
    Task<> DoStep(const UserConsentSettings& settings, UserConsentContext& context) const override;

    RECORD(SettingsCmpStep, ())
};

/// The prompt for the permission to track, which this platform does not have.
class AttStep : public BaseStep {
public:
    bool callAttOnlyOnDemand = false;

    bool IsStepReadyToDo(const UserConsentContext&) const override { return false; }
    Task<> DoStep(const UserConsentSettings& settings, UserConsentContext& context) const override;

    RECORD(AttStep, (), callAttOnlyOnDemand)
};

/// The same, after a check of whether there is any point in asking.
class PrewarmedAttStep final : public AttStep {
public:
    Task<> DoStep(const UserConsentSettings& settings, UserConsentContext& context) const override;

    RECORD(PrewarmedAttStep, (AttStep))
};

} // namespace QuorvexGames::Common::Consent
