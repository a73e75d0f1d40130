/*
 * Starts the attribution service and reports app activations to the social network, each from the
 * scene component's own callbacks.
 */
#include "services/analytics/ServiceStarters.h"

#include "platform/OutsideServices.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/identity/ApplicationIdentityWrapper.h"

namespace QuorvexGames::Common::Analytics {

void AttributionStarter::OnFirstFrame() {
    Valdrune::ApplicationIdentityWrapper::Instance().WhenKnown(*this, InitAttribution);
}

void AttributionStarter::InitAttribution(const std::string& userId) {
    // Set before Start, so the service already has the id when it begins.
    Platform::Outside().Attribution.SetCustomerUserId(userId);
    Platform::Outside().Attribution.Start();
}

void SocialNetworkActivator::OnApplicationPause(bool isPaused) {
    if (!isPaused)
        ReportActivation();
}

void SocialNetworkActivator::ReportActivation() {
    Platform::ISocialNetwork& network = Platform::Outside().Social;
    if (network.IsInitialized())
        network.ReportAppActivation();
    else
        network.Initialize([&network] { network.ReportAppActivation(); });
}

} // namespace QuorvexGames::Common::Analytics
