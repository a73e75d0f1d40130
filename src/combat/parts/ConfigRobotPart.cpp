/*
 * Scales a gun's damage by the loop that its part level falls in, and defines the three part
 * configurations as assets.
 */
#include "combat/parts/ConfigRobotPart.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "engine/storage/DefineAsset.h"

namespace QuorvexGames::Valdrune {

float ConfigGun::GetDamageValue(int partLevel) const {
    if (_level <= 0)
        return _damage;
    const int loop = ConfigMergeSettings::Instance().GetPartLoop(RobotPartType::Guns, partLevel);
    float damage = _damage;
    // Loop 1 applies rows 0 and 1; loop -1 applies none, and loops past the table add nothing.
    for (int row = 0; row <= loop && row < int(_gunStatsByLoopData.size()); ++row)
        damage *= _gunStatsByLoopData[row]._damageMultiplier;
    return std::nearbyint(damage);
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigBottom)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigTop)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigGun)
