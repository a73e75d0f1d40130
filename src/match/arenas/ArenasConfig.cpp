/*
 * Registers the arena settings as assets and supplies an arena's translated name.
 */
#include "match/arenas/ArenasConfig.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ArenaInfo)
DEFINE_ASSET(QuorvexGames::Valdrune::ArenasConfig)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigLevelManager)

namespace QuorvexGames::Valdrune {

std::string ArenaInfo::Name() const {
    // The asset holds only the key; the text is looked up on each call.
    return Localize(_nameLocKey);
}

} // namespace QuorvexGames::Valdrune
