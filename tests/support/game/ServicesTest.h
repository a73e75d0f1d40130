#pragma once

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfigManager.h"
#include "platform/LocalServices.h"
#include "platform/remote/LocalRemoteValues.h"
#include "services/identity/ApplicationIdentityWrapper.h"
#include "support/engine/EngineTest.h"

#include <fstream>

namespace QuorvexGames::Testing {

using namespace Valdrune;

/// What the app services stand on, without the game that would call them. No frame has run yet.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        Add<EventManager>();
        Add<RemoteConfigManager>(_remoteValues, _remoteDefaults);
        Add<ApplicationIdentityWrapper>();
    }
    ~ServicesTest() override { TheRuntime->Shutdown(); }

    template <class T, class... Args>
    static T& Add(Args&&... args) {
        return GameObject::Create(TypeName(typeid(T))).AddComponent<T>(std::forward<Args>(args)...);
    }

    /// Its lines, each from the event's name on.
    static std::vector<std::string> EventsIn(const Platform::Journal& journal) {
        std::vector<std::string> events;
        std::ifstream file(journal.Path());
        for (std::string line; std::getline(file, line);)
            events.push_back(line.substr(line.find("\"event\":") + 8));
        return events;
    }

    Platform::LocalServices Local;
    DataManager Data;

private:
    Platform::LocalRemoteValues _remoteValues;
    RemoteConfigDefaults _remoteDefaults;
};

} // namespace QuorvexGames::Testing
