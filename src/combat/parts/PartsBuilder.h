#pragma once

#include "combat/parts/RobotPartLevelsData.h"
#include "core/pools/IPool.h"
#include "engine/base/Ref.h"

namespace QuorvexGames::Valdrune {

/// A bottom with the top and the guns on it. It still lies in its pool's container, for the caller to place.
struct BuiltParts {
    PartBottom& Bottom;
    PartTop& Top;
    std::vector<Ref<PartGun>> Guns; ///< The one on top, then the left and the right one.
};

class IPartsBuilder {
public:
    virtual ~IPartsBuilder() = default;
    virtual BuiltParts BuildParts(const RobotPartLevelsData& parameters, const ConfigSkin& skin, bool canBlink) = 0;
};

/// Assembles pooled parts, for the battle and the hangar alike.
class PartsBuilder final : public IPartsBuilder {
public:
    PartsBuilder();

    BuiltParts BuildParts(const RobotPartLevelsData& parameters, const ConfigSkin& skin, bool canBlink) override;

private:
    std::unique_ptr<ICompositePool<const ConfigBottom*, PartBottom>> _bottomPools;
    std::unique_ptr<ICompositePool<const ConfigTop*, PartTop>> _topPools;
    std::unique_ptr<ICompositePool<const ConfigGun*, PartGun>> _gunPools;
};

} // namespace QuorvexGames::Valdrune
