/*
 * Asks for the id on the first frame and hands it to whoever waited; a failed request is logged
 * and leaves them waiting.
 */
#include "services/identity/ApplicationIdentityWrapper.h"

#include "engine/base/Log.h"

namespace QuorvexGames::Valdrune {

void ApplicationIdentityWrapper::WhenKnown(const Object& owner, std::function<void(const std::string&)> use) {
    if (UserID.empty())
        UserIdAcquired.Subscribe(&owner, std::move(use));
    else
        use(UserID);
}

void ApplicationIdentityWrapper::OnFirstFrame() {
    _identity.Completed.Subscribe(this, &ApplicationIdentityWrapper::OnCompleted);
    Run(_identity.RequestAsync());
}

void ApplicationIdentityWrapper::OnCompleted(const Common::Identity::IdResult& result) {
    if (!result.IsSuccess)
        return Log::Error("Something went wrong : {}", result.Message);
    UserID = result.Result;
    // UserID is set first, so a listener that calls WhenKnown from here is answered at once.
    UserIdAcquired.Raise(UserID);
    UserIdAcquired.Clear();
    Log::Info("Application Id : {}", UserID);
}

} // namespace QuorvexGames::Valdrune
