/*
 * Starts the game from a preferences file that already holds the state of the boosters tutorial,
 * and gives tests short ways into the boosters manager, its inventory, slots and configuration.
 */
#pragma once

#include "boosters/BoosterManager.h"
#include "boosters/config/ConfigBoosterManager.h"
#include "boosters/inventory/BoostersCache.h"
#include "boosters/inventory/SlotsSave.h"
#include "data/DataManager.h"
#include "support/game/MatchTest.h"

namespace QuorvexGames::Testing {

/// The running game of a player who has been through the boosters tutorial, and owns none.
class BoostersTest : public MatchTest {
protected:
    using enum BoosterType;

    void SetUp() override {
        // Written before Launch, so that the game starts with it. Launch itself adds the main
        // tutorial's flag and a gun, which this file leaves out.
        WriteFile("preferences.json", R"({"BoostersTutorialState": 4, "HangarIntroduceState": 1})");
        Launch();
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static BoosterManager& Manager() { return BoosterManager::Instance(); }
    static BoostersCache& Inventory() { return Manager().BoostersSaveDataContainer(); }
    static std::vector<BoosterType> Equipped() { return Manager().Slots().Types(); }

    template <class T = ConfigBooster>
    static const T& ConfigOf(BoosterType type) {
        // Throws std::bad_cast when the booster's configuration is not a T.
        return dynamic_cast<const T&>(Manager().Config().Get(type));
    }
};

} // namespace QuorvexGames::Testing
