#pragma once

#include "engine/storage/Record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace QuorvexGames::Platform {

/// The outside services that the player may refuse.
enum class ConsentService { Ads, ProductAnalytics, Attribution, AppAnalytics, Social };
ENUM_NAMES(ConsentService, Ads, ProductAnalytics, Attribution, AppAnalytics, Social)

struct ServiceConsent {
    ConsentService Service = ConsentService::Ads;
    bool IsGranted = false;

    RECORD(ServiceConsent, (), Service, IsGranted)
};

/// A service that has to be told the player's answer, and takes it for a refusal until then.
class IConsentReceiver {
public:
    virtual ~IConsentReceiver() = default;

    virtual void SetUserConsent(bool isGranted) = 0;
};

struct ConsentOptions {
    std::string SettingsId;
    bool DebugMode = false;
    int RequestTimeout = 0, InitializationTimeout = 0; ///< Milliseconds.
    bool ConsentMediation = false;
    bool DisableSystemBackButton = false;
};

struct ConsentLocation {
    std::string CountryCode, RegionCode;
};

struct ConsentStatus {
    bool ShouldCollectConsent = false;
    std::vector<ServiceConsent> Consents;
    bool IsBannerRequired = false;
    std::optional<ConsentLocation> Location;
};

enum class ConsentInteraction { AcceptAll, DenyAll, Chosen };

struct ConsentResponse {
    ConsentInteraction Interaction = ConsentInteraction::DenyAll;
    std::vector<ServiceConsent> Consents;
    std::string ControllerId;
};

/// Asks the player which services may be used, and keeps the answers.
class IConsentPlatform {
public:
    virtual ~IConsentPlatform() = default;

    virtual void Configure(ConsentOptions options) = 0;
    virtual void Initialize(std::function<void(const ConsentStatus&)> onReady,
                            std::function<void(const std::string&)> onError) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowFirstLayer(std::function<void(const ConsentResponse&)> onDismissed) = 0;
};

} // namespace QuorvexGames::Platform
