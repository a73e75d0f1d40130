/*
 * Owns the saved records and looks them up by type. The constructor registers three of them, and
 * other owners add theirs through the same `Register`. The last match lives outside that list, in
 * a file that is read and written whole on request.
 */
#include "data/DataManagerFiles.h"

#include "data/GameDataContainer.h"
#include "data/UnlockedGameModes.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

#include <boost/core/demangle.hpp>

namespace QuorvexGames::Valdrune {

namespace {
constexpr ModuleFile<MatchParameters> LastMatchFile{"last_match_data.json"};
}

DataManager::DataManager() {
    // Each key names the record's file, so changing one would leave the existing save unread.
    Register<UnlockedGameModes>("UnlockedGameModesSave");
    Register<Treasury>("player_currency");
    Register<GameDataContainer>("gameplay_data");
}

DataManager::~DataManager() = default;

ISaveData* DataManager::Find(const std::type_info& type) const {
    // Matches the exact type under which a record was registered; asking for a base class finds
    // nothing.
    const auto found = std::ranges::find(_providers, std::type_index(type), &Registration::Type);
    if (found != _providers.end())
        return found->Record;
    Log::Warning("Could not Get provider of type {}", boost::core::demangle(type.name()));
    return nullptr;
}

void DataManager::RefuseDuplicate(const std::type_info& type) const {
    if (std::ranges::count(_providers, std::type_index(type), &Registration::Type) > 0)
        Fail("{} is registered already", TypeName(type));
}

Treasury& DataManager::GetTreasury() const {
    // Needs no null check because the constructor has registered the treasury.
    return *Get<Treasury>();
}

MatchParameters DataManager::GetLastMatchData() const {
    if (std::optional<MatchParameters> parameters = Read(LastMatchFile))
        return *parameters;
    Fail("Last match data doesnt exists");
}

void DataManager::SetLastMatchData(const MatchParameters& parameters) {
    Write(LastMatchFile, parameters);
    Log::Info("Save last match data");
}

void DataManager::DeleteData() {
    // The store is emptied before the grid event is raised, so its subscribers already run against
    // the cleared preferences.
    Preferences::DeleteAll();
    DeleteGridState();
}

} // namespace QuorvexGames::Valdrune
