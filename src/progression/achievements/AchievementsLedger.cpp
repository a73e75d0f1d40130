/*
 * Keeps the counters and claim flags of the achievements and works out from them how far a tier
 * has got and whether it can be claimed. The constructor copies the configured entries, appends
 * the robot tiers and pads the saved flags; later calls index those flags by tier without a bounds
 * check. Target and Progress decide CanClaim, on which TryClaim rests. Changes stay in memory
 * until Save writes counters and claims to two files.
 */
#include "progression/achievements/AchievementsLedger.h"

#include "core/text/LocalizationExtensions.h"
#include "data/DataManagerFiles.h"

namespace QuorvexGames::Valdrune {

using enum AchievementsTypes;

namespace {

// Merge texts get the tier's number counted from one, so index 2 passes 3; other types pass their
// Amount.
std::string Describe(AchievementTier tier, const std::string& key) {
    return Localize(key, {std::to_string(tier.Type() == Merge ? tier.Index + 1 : tier.Data().Amount)});
}

void AddRobotTiers(std::vector<AchievementsRestrictedData>& tiers, const ConfigAchievements& config) {
    constexpr std::string_view Token = ConfigAchievements::LevelParseValue;
    for (int i = 0; i < config._additionalRobotAchievementsSize; ++i) {
        std::string eventName = config._additionalRobotAchievementsEventName;
        // The number follows the list as it stands, configured tiers included: with 2 present, the
        // first one added gets 3 and the next 4.
        for (auto at = eventName.find(Token); at != eventName.npos; at = eventName.find(Token))
            eventName.replace(at, Token.size(), std::to_string(tiers.size() + 1));
        tiers.push_back({config._additionalRobotAchievementsTitleLocKey, 1,
                         config._additionalRobotAchievementsDescriptionLocKey,
                         config._additionalRobotAchievementsReward, eventName});
    }
}

// Only grows: new flags are false, and a save with more flags than there are tiers keeps them.
void Pad(std::vector<bool>& flags, std::size_t size) {
    flags.resize(std::max(flags.size(), size));
}

} // namespace

std::string AchievementTier::Title() const {
    return Describe(*this, Data().TitleLocKey);
}

std::string AchievementTier::Description() const {
    return Describe(*this, Data().DescriptionLocKey);
}

AchievementsLedger::AchievementsLedger(const ConfigAchievements& config, DataManager& dataManager)
    : Data(dataManager.Read(AchievementsFile).value_or(AchievementsData())),
      _dataManager(dataManager),
      _claims(dataManager.Read(AchievementsProgressFile).value_or(AchievementsProgressData())) {
    for (const AchievementsByGameModeData& group : config._achievementsByGameModeData)
        std::ranges::copy(group.AchievementsData, std::back_inserter(_entries));

    for (AchievementsGeneralData& entry : _entries) {
        const AchievementsTypes type = entry.AchievementsType;
        if (type == Merge) {
            // Has to precede both Pad calls, which size the flags by the finished list.
            AddRobotTiers(entry.RestrictedData, config);
            Pad(Data.RobotLevelSetupStatuses, entry.RestrictedData.size());
        } else {
            // A saved counter is written back unchanged, a missing one is created as 0.
            Data.Data[type] = Counter(type);
        }
        Pad(_claims.GeneralProgressData[type], entry.RestrictedData.size());
    }
}

void AchievementsLedger::Save() const {
    _dataManager.Write(AchievementsFile, Data);
    _dataManager.Write(AchievementsProgressFile, _claims);
}

// The pointer leads into _entries, whose size is fixed after construction, so a tier built from it
// stays usable while this ledger lives.
const AchievementsGeneralData* AchievementsLedger::Find(AchievementsTypes type) const {
    const auto found = std::ranges::find(_entries, type, &AchievementsGeneralData::AchievementsType);
    return found == _entries.end() ? nullptr : &*found;
}

std::optional<AchievementTier> AchievementsLedger::GetAchievementInfoByTypeAndAmount(AchievementsTypes type,
                                                                                     int amount) const {
    if (const AchievementsGeneralData* entry = Find(type))
        for (int i = 0; i < std::ssize(entry->RestrictedData); ++i)
            if (entry->RestrictedData[i].Amount == amount)
                return AchievementTier{entry, i};
    return std::nullopt;
}

AchievementTier AchievementsLedger::CurrentTier(const AchievementsGeneralData& entry) const {
    // Flags true, true, false end the walk at index 2. The entry needs at least one tier, since
    // flag 0 is read first.
    AchievementTier tier{&entry};
    while (IsClaimed(tier) && tier.Index + 1 < std::ssize(entry.RestrictedData))
        ++tier.Index;
    return tier;
}

void AchievementsLedger::SetNumberOfChangingEntities(int numberOfEnemies, int numberOfWalls) {
    for (AchievementsGeneralData& entry : _entries) {
        if (entry.AchievementsType == DamageAllRobotsInDm && numberOfEnemies > 0)
            entry.RestrictedData[0].Amount = numberOfEnemies;
        if (entry.AchievementsType == TearDownWallsInDm && numberOfWalls > 1 && !Data.IsTearDownAllWalls)
            entry.RestrictedData[1].Amount = numberOfWalls;
    }
}

int AchievementsLedger::Counter(AchievementsTypes type) const {
    const int* counter = Data.Data.Find(type);
    return counter ? *counter : 0;
}

// Once a whole arena has been done, that stands, however large the next one is.
int AchievementsLedger::Target(AchievementTier tier) const {
    const int counter = Counter(tier.Type());
    // With a counter of 5 and an arena that now asks for 7 enemies, the target becomes 5, so
    // Progress gives 5 and the tier can still be claimed.
    const bool isArenaDone = (tier.Type() == TearDownWallsInDm && tier.Index == 1 && Data.IsTearDownAllWalls) ||
                             (tier.Type() == DamageAllRobotsInDm && tier.Index == 0 && counter > 0);
    return isArenaDone ? counter : tier.Data().Amount;
}

int AchievementsLedger::Progress(AchievementTier tier) const {
    // Merge has no counter to compare, so its flag gives either the full target or 0.
    if (tier.Type() == Merge)
        return Data.RobotLevelSetupStatuses[tier.Index] ? Target(tier) : 0;
    return std::min(Counter(tier.Type()), Target(tier));
}

bool AchievementsLedger::TryClaim(AchievementTier tier) {
    if (!CanClaim(tier))
        return false;
    _claims.GeneralProgressData[tier.Type()][tier.Index] = true;
    return true;
}

} // namespace QuorvexGames::Valdrune
