/*
 * Ties the separate configuration assets together under one root. ConfigManager loads one instance
 * and hands it out through Master(); from there a caller picks a field and follows its Asset to
 * the configuration itself. The root has no logic and no values of its own, only these references.
 * Adding a configuration takes a declaration, a field here and an entry in the list in
 * MasterConfig.cpp.
 */
#pragma once

#include "engine/storage/Resources.h"

namespace QuorvexGames::Common::Ads {
// Declared in its own namespace, because the field below refers to it as
// Common::Ads::ConfigAdSettings.
class ConfigAdSettings;
}

namespace QuorvexGames::Common::Consent {
class UserConsentSettings;
}

namespace QuorvexGames::Valdrune {

// These declarations are enough to name the types in the fields. A file that reads through one of
// the assets has to include the header that defines its class, such as ConfigSettings.h for
// _configSettings.
class ArenasConfig;
class ConfigAchievements;
class ConfigApplicationSettings;
class ConfigAudio;
class ConfigBattlePassManager;
class ConfigBoosterManager;
class ConfigCameraManager;
class ConfigDeathMatch;
class ConfigGameModes;
class ConfigGridCellPrices;
class ConfigHangarManager;
class ConfigIncomeLevels;
class ConfigIncreaseRevenue;
class ConfigKillStreakAnnouncer;
class ConfigLevelManager;
class ConfigMergeSettings;
class ConfigMoneyOffer;
class ConfigNavigationTabs;
class ConfigOffersOnMergeDeck;
class ConfigOfflineIncome;
class ConfigOnlineRewards;
class ConfigPartPrices;
class ConfigPartSellPrices;
class ConfigParticlesManager;
class ConfigRateUs;
class ConfigReferences;
class ConfigRobotNicknames;
class ConfigRobotPartStats;
class ConfigSettings;
class ConfigShootingMechanicReferences;
class ConfigSkinManager;
class ConfigTeamDeathMatch;
class ConfigTutorialManager;
class MergeMenuViewConfig;
class RegionsConfig;
class TweenManagerConfig;

namespace GlobalLeaderboard {
class LeaderboardConfig;
}
namespace Shops {
class ProductsConfig;
}
namespace Talents {
class TalentConfigsContainer;
}

/// The root of all configuration. It knows the assets by name only, so that using one compiles none of the others; the
/// fields that its file may hold are listed in MasterConfig.cpp.
class MasterConfig final : public ConfigAsset {
public:
    // Shared.
    Asset<ConfigReferences> _configReferences;
    // ConfigSettings checks its own lists in Validate, so readers can count on at least one
    // comment and two toggle colours once that has passed.
    Asset<ConfigSettings> _configSettings;
    Asset<ConfigApplicationSettings> _configApplicationSettings;
    Asset<ConfigCameraManager> _configCameraManager;
    Asset<ConfigParticlesManager> _configParticlesManager;
    Asset<ConfigRobotNicknames> _configRobotNicknames;

    // Services.
    Asset<Common::Ads::ConfigAdSettings> _configAdSettings;
    Asset<ConfigAudio> _configAudio;
    Asset<Common::Consent::UserConsentSettings> _userConsentSettings;

    // Interface.
    Asset<ConfigNavigationTabs> _configNavigationTabs;
    Asset<TweenManagerConfig> _tweenManagerConfig;
    // Stands with the interface here but with the merge grid in MasterConfig.cpp; the groups are
    // only for reading, as fields are reached by name.
    Asset<ConfigTutorialManager> _configTutorialManager;
    // The member takes the name of its class and hides it inside this class, so the type has to be
    // written with its namespace.
    Asset<Valdrune::ConfigRateUs> ConfigRateUs;

    // Combat.
    Asset<ConfigShootingMechanicReferences> _configShootingMechanicReferences;
    // Qualified for the same reason as ConfigRateUs, as are ConfigGameModes and
    // ConfigKillStreakAnnouncer below.
    Asset<Valdrune::ConfigRobotPartStats> ConfigRobotPartStats;

    // Matches.
    Asset<Valdrune::ConfigGameModes> ConfigGameModes;
    Asset<ConfigDeathMatch> _configDeathMatch;
    // A list of separate assets, where the plain deathmatch above has a single one. It starts
    // empty, so readers have to allow for having none.
    std::vector<Asset<ConfigTeamDeathMatch>> _configsTeamDeathMatch;
    Asset<Valdrune::ConfigKillStreakAnnouncer> ConfigKillStreakAnnouncer;

    // Arenas.
    Asset<ConfigLevelManager> _configLevelManager;
    Asset<RegionsConfig> _mapsRotationConfig;
    // Also a list that starts empty, with one asset for each ArenasConfig.
    std::vector<Asset<ArenasConfig>> _arenaConfigs;

    // The merge grid.
    Asset<ConfigMergeSettings> _configMergeSettings;
    Asset<ConfigIncomeLevels> _configIncomeLevels;
    Asset<ConfigPartPrices> _configPartPrices;
    Asset<ConfigPartSellPrices> _configPartSellPrices;
    Asset<ConfigGridCellPrices> _configGridCellPrices;
    Asset<MergeMenuViewConfig> _configMergeMenuView;

    // The hangar and its offers.
    Asset<ConfigHangarManager> _configHangarManager;
    Asset<ConfigSkinManager> _configSkinManager;
    Asset<ConfigOfflineIncome> _configOfflineIncome;
    Asset<ConfigMoneyOffer> _configMoneyOffer;
    Asset<ConfigIncreaseRevenue> _configIncreaseRevenue;
    Asset<ConfigOffersOnMergeDeck> _configOffersOnMergeDeck;

    // Boosters.
    Asset<ConfigBoosterManager> _configBoosterManager;

    // Talents.
    Asset<Talents::TalentConfigsContainer> _talentConfigsContainer;

    // The battle pass.
    Asset<ConfigBattlePassManager> _configBattlePassManager;

    // Achievements.
    Asset<ConfigAchievements> _configAchievements;

    // The leaderboard.
    Asset<GlobalLeaderboard::LeaderboardConfig> _leaderboardConfig;

    // Shops.
    Asset<Shops::ProductsConfig> _productsConfig;
    // Has the same type as _productsConfig, so only the name keeps the two apart and a mix-up
    // still compiles.
    Asset<Shops::ProductsConfig> _boostersProductsConfig;
    Asset<ConfigOnlineRewards> _configOnlineRewards;
};

} // namespace QuorvexGames::Valdrune
