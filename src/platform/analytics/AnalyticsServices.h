/*
 * Declares the services that the game reports events, revenue and crashes to. They share the
 * consent base, so one answer of the player can be handed to each in the same way. Product
 * analytics takes its events as finished JSON, while attribution and app analytics take
 * `EventParameters`.
 */
#pragma once

#include "platform/analytics/EventParameters.h"
#include "platform/consent/ConsentPlatform.h"
#include "platform/device/Device.h"

// Reporting may throw. A service that the player has refused keeps nothing.
namespace QuorvexGames::Platform {

struct ProductAnalyticsSetup {
    std::string ApiKey;
    int SessionTimeout = 0; ///< Seconds.
    bool FirstActivationIsUpdate = false;
    bool Logging = false;
    std::string UserProfileId;
};

class IProductAnalytics : public IConsentReceiver {
public:
    // Events may be reported before this call; they wait for it.
    virtual void Activate(const ProductAnalyticsSetup& setup) = 0;
    /// Held back until activation.
    virtual void Report(const std::string& eventName, const std::string& json) = 0;
    virtual void SendBuffer() = 0;
};

enum class MediationNetwork { House };
// Repeats the enumerators by hand, so a new network has to be added here as well.
ENUM_NAMES(MediationNetwork, House)

struct AttributedRevenue {
    std::string MonetizationNetwork;
    MediationNetwork Mediation = MediationNetwork::House;
    std::string Currency;
    // An amount in `Currency`, which starts out empty, so the sender has to set both.
    double Revenue = 0;
};

class IAttribution : public IConsentReceiver {
public:
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void Start() = 0;
    /// Its values are texts.
    virtual void Report(const std::string& eventName, const EventParameters& values) = 0;
    virtual void ReportAdRevenue(const AttributedRevenue& revenue, const EventParameters& additional) = 0;
};

// Everything starts as refused: `{.AnalyticsStorage = true}` grants that one purpose and leaves
// the other three denied.
struct AppAnalyticsConsent {
    bool AdStorage = false, AnalyticsStorage = false, AdUserData = false, AdPersonalization = false;
};

/// App analytics and crash reports.
class IAppAnalytics : public IConsentReceiver {
public:
    // The answer comes on a later frame, so whatever the callback captures must live until then.
    virtual void CheckDependencies(std::function<void(bool areAvailable, const std::string& status)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    virtual void RequestInstallationId(TextCallback onId) = 0;
    // Splits consent into four purposes, where the shared base takes a single answer.
    virtual void SetConsent(AppAnalyticsConsent consent) = 0;
    virtual void Report(const std::string& eventName, const EventParameters& parameters) = 0;
};

class ISocialNetwork : public IConsentReceiver {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ReportAppActivation() = 0;
};

} // namespace QuorvexGames::Platform
