#pragma once

#include "engine/storage/Record.h"
#include "platform/analytics/EventParameters.h"

#include <cstdint>
#include <string>
#include <variant>

namespace QuorvexGames::Valdrune {

/// Names a file of the data folder that a feature reads and writes whole, when it chooses, through `DataManager::Read`
/// and `Write`. The feature declares it beside its record.
template <class T>
struct ModuleFile {
    const char* Name;
    bool IsCompact = false;
};

struct StringList {
    std::vector<std::string> Data;

    RECORD(StringList, (), Data)
};

/// Progress towards a skin that is unlocked by watching ads.
struct SkinsForRewardData {
    std::string HashName;
    int CurrentAdAmount = 0;
    int TargetAdAmount = 0;
    int SiblingIndex = 0; ///< Its place in the hangar's list when the progress last changed.

    /// Module files hold a text that is none as null.
    static constexpr const char* MayBeNull[] = {"HashName"};
    RECORD(SkinsForRewardData, (), HashName, CurrentAdAmount, TargetAdAmount, SiblingIndex)
};

/// The analytics parameters of a match, as kept for the case that the game is closed during it.
using MatchParameters = Platform::EventParameters;

inline constexpr ModuleFile<StringList> UnlockedSkinsSave{"UnlockedSkinsSave.json", true};
inline constexpr ModuleFile<StringList> NewSkinsSave{"NewSkinsSave.json", true};
inline constexpr ModuleFile<std::vector<SkinsForRewardData>> SkinsForRewardFile{"skins_for_reward_data.json"};

} // namespace QuorvexGames::Valdrune
