#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "services/identity/ApplicationIdentity.h"

namespace QuorvexGames::Valdrune {

/// Asks for the application's id once in a run, and holds it for the services that wait for it.
class ApplicationIdentityWrapper final : public SceneSingleton<ApplicationIdentityWrapper> {
public:
    std::string UserID; ///< Empty until it is known, and for good when the request fails.
    Event<const std::string&> UserIdAcquired;

    /// Calls `use` at once when the id is known, else when it comes, provided that `owner` still lives.
    void WhenKnown(const Object& owner, std::function<void(const std::string& userId)> use);

private:
    void OnFirstFrame() override;
    void OnCompleted(const Common::Identity::IdResult& result);

    Common::Identity::ApplicationIdentity _identity;
};

} // namespace QuorvexGames::Valdrune
