/*
 * Describes the fields of MasterConfig to Boost.Describe and defines the class as an asset. The
 * header does not carry this list, so the two have to be kept in step: a field declared there but
 * left out here is invisible to code that walks the description. Names must match the members
 * exactly, while order and grouping differ from the header's in places.
 */
#include "data/config/MasterConfig.h"

#include "engine/storage/DefineAsset.h"

namespace QuorvexGames::Valdrune {

// clang-format off
BOOST_DESCRIBE_STRUCT(MasterConfig, (), (
    /* Services */
    _configAdSettings,
    _configAudio,
    _userConsentSettings,

    /* Interface */
    _configNavigationTabs,
    _tweenManagerConfig,
    ConfigRateUs,

    /* Combat */
    _configMergeSettings,
    ConfigRobotPartStats,
    _configShootingMechanicReferences,
    _configParticlesManager,
    _configSkinManager,

    /* Matches */
    ConfigGameModes,
    _configDeathMatch,
    _configsTeamDeathMatch,
    ConfigKillStreakAnnouncer,

    /* Arenas */
    _configLevelManager,
    _mapsRotationConfig,
    _arenaConfigs,

    /* The merge grid */
    _configIncomeLevels,
    _configPartPrices,
    _configPartSellPrices,
    _configGridCellPrices,
    _configMergeMenuView,
    _configTutorialManager,
    _configMoneyOffer,

    /* The hangar and its offers */
    _configHangarManager,
    _configOfflineIncome,
    _configOffersOnMergeDeck,
    _configIncreaseRevenue,

    /* Boosters */
    _configBoosterManager,

    /* Talents */
    _talentConfigsContainer,

    /* The battle pass */
    _configBattlePassManager,

    /* Achievements */
    _configAchievements,

    /* The leaderboard */
    _leaderboardConfig,

    /* Shops */
    _productsConfig,
    _boostersProductsConfig,
    _configOnlineRewards,

    /* Shared */
    _configReferences,
    _configSettings,
    _configApplicationSettings,
    _configCameraManager,
    _configRobotNicknames
))
// clang-format on

} // namespace QuorvexGames::Valdrune

// Kept below the description, so that whatever the macro expands to can already see the list of
// fields.
DEFINE_ASSET(QuorvexGames::Valdrune::MasterConfig)
