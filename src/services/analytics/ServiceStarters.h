#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Common::Analytics {

/// Starts the attribution service once the user id is known.
class AttributionStarter final : public Component {
    void OnFirstFrame() override;
    static void InitAttribution(const std::string& userId);
};

/// Tells the social-network service of the start, and of each return from a pause.
class SocialNetworkActivator final : public Component {
    void OnCreate() override { ReportActivation(); }
    void OnApplicationPause(bool isPaused) override;
    static void ReportActivation();
};

} // namespace QuorvexGames::Common::Analytics
