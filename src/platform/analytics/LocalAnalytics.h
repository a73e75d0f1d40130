/*
 * Implements four analytics interfaces on one shared base, which owns a journal and applies the
 * player's consent to it. The journal starts out refused, so SetUserConsent(true) has to come
 * before an event is kept. Product events also wait for Activate, and those given to
 * LocalAppAnalytics::Report need collection switched on.
 */
#pragma once

#include "engine/base/Log.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/Journal.h"
#include "platform/device/LocalDevice.h"

#include <deque>

namespace QuorvexGames::Platform {

/// A service whose events go to a journal, as far as the player allows.
template <class Interface>
class Journalled : public Interface, public Object {
public:
    Journal Events;

    explicit Journalled(std::string service) : Events(std::move(service)) {}

    // Counts from the next line on; what the file already holds stays there.
    void SetUserConsent(bool isGranted) override { Events.IsAllowed = isGranted; }
};

class LocalProductAnalytics final : public Journalled<IProductAnalytics> {
public:
    LocalProductAnalytics() : Journalled("product") {}

    void Activate(const ProductAnalyticsSetup& setup) override;
    void Report(const std::string& eventName, const std::string& json) override;
    void SendBuffer() override;

private:
    std::deque<std::string> _buffer; ///< Lines that came before activation or could not be written yet.
    // Until it is true, reported lines gather in `_buffer`.
    bool _isActive = false;
};

class LocalAttribution final : public Journalled<IAttribution> {
public:
    LocalAttribution() : Journalled("attribution") {}

    void SetCustomerUserId(const std::string& userId) override { _userId = userId; }
    // Writes the user id as it stands now, so SetCustomerUserId has to come first; otherwise the
    // launch carries an empty one.
    void Start() override { Events.Note("launch", {{"user", _userId}}); }
    void Report(const std::string& eventName, const EventParameters& values) override {
        Events.Write(eventName, values);
    }
    void ReportAdRevenue(const AttributedRevenue& revenue, const EventParameters& additional) override;

private:
    std::string _userId;
};

class LocalAppAnalytics final : public Journalled<IAppAnalytics> {
public:
    Answer Answers = Answer::Succeed;

    // Keeps a reference, so the identity provider must outlive this object.
    explicit LocalAppAnalytics(LocalIdentityProvider& identity) : Journalled("app"), _identity(identity) {}

    void CheckDependencies(std::function<void(bool, const std::string&)> onChecked) override;
    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void ReportUncaughtExceptionsAsFatal() override;
    void RequestInstallationId(TextCallback onId) override;
    // Of the whole consent only `AnalyticsStorage` counts here. It sets the same flag as
    // SetUserConsent, so the later of the two calls wins.
    void SetConsent(AppAnalyticsConsent consent) override { SetUserConsent(consent.AnalyticsStorage); }
    void Report(const std::string& eventName, const EventParameters& parameters) override;

private:
    LocalIdentityProvider& _identity;
    // Empty until ReportUncaughtExceptionsAsFatal; its callback uses `this`.
    std::optional<LogListener> _crashListener;
    // Runs on for the life of the object, even when the listener is installed again.
    int _crashCount = 0;
    // Separate from consent: Report needs both, a fatal exception only consent.
    bool _isCollecting = false;
};

class LocalSocialNetwork final : public Journalled<ISocialNetwork> {
public:
    LocalSocialNetwork() : Journalled("social") {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> onInitialized) override;
    void ReportAppActivation() override { Events.Note("app_activated"); }

private:
    // Turns true a frame after Initialize, just before its callback runs.
    bool _isInitialized = false;
};

} // namespace QuorvexGames::Platform
