/*
 * Picks colours and comments from the shared tuning, and checks the two lists whose size matters.
 */
#include "data/config/ConfigSettings.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/Random.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigSettings)

namespace QuorvexGames::Valdrune {

Color ConfigSettings::GetColorByCupsAmount(int cupsAmount, bool notToChangeColorForNegativeCups) const {
    // The flag chooses between two negative colours: for -5, true gives
    // _defaultColorForNegativeCupsAmount and false gives _colorForNegativeCupsAmount.
    if (cupsAmount < 0)
        return notToChangeColorForNegativeCups ? _defaultColorForNegativeCupsAmount : _colorForNegativeCupsAmount;
    return cupsAmount > 0 ? _colorForPositiveCupsAmount : _colorForZeroCupsAmount;
}

std::string ConfigSettings::GetRandomEnemyDestroyedComment() const {
    // The list holds translation keys, so one is picked first and then localized. Validate refuses
    // an empty list, which would leave nothing to pick.
    return Localize(Random::Pick(_enemyDestroyedComments));
}

void ConfigSettings::Validate() const {
    if (_enemyDestroyedComments.empty())
        Fail("_enemyDestroyedComments: needs an entry");
    if (_toggleColors.size() != 2)
        Fail("_toggleColors: needs a colour for off and one for on");
}

} // namespace QuorvexGames::Valdrune
