/*
 * Writes product, attribution, app and social events to the journal of each service, and answers
 * requests on a later frame. Product events pass through a buffer, so that those reported before
 * activation are written once it comes; the others go straight to the journal. Events.Write passes
 * a failure on to the caller, while Events.Note turns it into a warning.
 */
#include "platform/analytics/LocalAnalytics.h"

#include "engine/storage/EnumNames.h"

namespace QuorvexGames::Platform {
namespace {

constexpr std::size_t MostBufferedEvents = 1000;
constexpr int MostCrashesInARun = 20; ///< An exception in an update comes again every frame.

} // namespace

void LocalProductAnalytics::Activate(const ProductAnalyticsSetup& setup) {
    // Has to be set before SendBuffer, which does nothing while it is false.
    _isActive = true;
    Events.Note("session_start", {{"user", setup.UserProfileId}});
    try {
        SendBuffer();
    } catch (const std::runtime_error&) {
        // The lines stay in the buffer, and the next report tries again.
    }
}

void LocalProductAnalytics::Report(const std::string& eventName, const std::string& json) {
    if (!Events.IsAllowed)
        return;
    // With 1000 lines waiting, the oldest makes room for the new one, so the buffer never grows
    // past that.
    if (_buffer.size() == MostBufferedEvents)
        _buffer.pop_front();
    _buffer.push_back(Journal::Line(eventName, json));
    SendBuffer();
}

void LocalProductAnalytics::SendBuffer() {
    // A line is popped only after Append has returned. If Append throws, the line stays in front
    // and the order is kept for the next attempt.
    for (; _isActive && !_buffer.empty(); _buffer.pop_front())
        Events.Append(_buffer.front());
}

void LocalAttribution::ReportAdRevenue(const AttributedRevenue& revenue, const EventParameters& additional) {
    Events.Write("ad_revenue", {{"monetization_network", revenue.MonetizationNetwork},
                                {"mediation_network", EnumName(revenue.Mediation)},
                                {"currency", revenue.Currency},
                                {"revenue", revenue.Revenue},
                                {"additional", additional}});
}

void LocalAppAnalytics::CheckDependencies(std::function<void(bool, const std::string&)> onChecked) {
    // The callback never runs inside this call. `Answers` is read when the frame comes, so a
    // change made until then still counts.
    Run(After(NextFrame(), [=, this] {
        if (Answers != Answer::Never)
            onChecked(Answers == Answer::Succeed, Answers == Answer::Succeed ? "Available" : "Unavailable");
    }));
}

void LocalAppAnalytics::ReportUncaughtExceptionsAsFatal() {
    const auto report = [this](LogLevel level, std::string_view message) {
        // The level is tested first, so other messages do not use up the count. Exceptions that
        // find it at 0 to 19 are written, and from the 21st on they are passed over.
        if (level == LogLevel::Exception && _crashCount++ < MostCrashesInARun)
            Events.Note("fatal_exception", {{"message", std::string(message)}});
    };
    // A second call replaces the listener instead of adding one, so an exception is not reported
    // twice.
    _crashListener.emplace(report, LogListener::Console::Keep);
}

void LocalAppAnalytics::RequestInstallationId(TextCallback onId) {
    Run(After(NextFrame(), [=, this] { onId(_identity.Id()); }));
}

void LocalAppAnalytics::Report(const std::string& eventName, const EventParameters& parameters) {
    if (_isCollecting)
        Events.Write(eventName, parameters);
}

void LocalSocialNetwork::Initialize(std::function<void()> onInitialized) {
    Run(After(NextFrame(), [=, this] {
        _isInitialized = true;
        onInitialized();
    }));
}

} // namespace QuorvexGames::Platform
