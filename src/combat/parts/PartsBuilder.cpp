/*
 * Assembles a robot's parts from pools and hangs them on one another. The bottom comes first, then
 * the top on the bottom's anchor, then the guns on the top's anchors, because each step needs an
 * anchor of the part before it. Each part passes through the same helper, which places, configures
 * and skins it.
 */
#include "combat/parts/PartsBuilder.h"

#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/PartBottom.h"
#include "combat/parts/PartGun.h"
#include "combat/parts/PartTop.h"
#include "core/pools/CompositePool.h"
#include "engine/scene/Layers.h"

namespace QuorvexGames::Valdrune {
namespace {

// Makes a pooler keyed by configuration pointer. `source` says which member of the configuration
// holds the template, so one function serves all three kinds of part.
template <class Config, class Part>
auto PoolsOf(Template<Part> Config::* source) {
    return std::make_unique<AutomatedPooler<const Config*, Part>>(
        [source](const Config* config) { return config->*source; });
}

} // namespace

PartsBuilder::PartsBuilder()
    : _bottomPools(PoolsOf(&ConfigBottom::_partBottomTemplate)),
      _topPools(PoolsOf(&ConfigTop::_partTopTemplate)),
      _gunPools(PoolsOf(&ConfigGun::_partGunTemplate)) {}

BuiltParts PartsBuilder::BuildParts(const RobotPartLevelsData& parameters, const ConfigSkin& skin, bool canBlink) {
    const auto take = [&](auto& pools, const auto* config, Transform* anchor) -> auto& {
        auto& part = pools->Take(config);
        part.GetObject().SetLayerRecursively(Layers::Default); // The hangar shows the same parts on a layer of its own.
        if (anchor)
            part.GetTransform().SetParent(anchor, Keep::Local);
        part.Setup(*config);
        part.SetSkin(skin);
        if (canBlink)
            part.SetupBlinks();
        return part;
    };
    PartBottom& bottom = take(_bottomPools, parameters.Bottom.Config, nullptr);
    PartTop& top = take(_topPools, parameters.Top.Config, &bottom.Anchor());

    BuiltParts parts{bottom, top};
    const ConfigGun* gun = parameters.Gun.Config;
    if (gun->_gunsLayout == GunsLayoutType::Single || gun->_gunsLayout == GunsLayoutType::Triple)
        parts.Guns.emplace_back(take(_gunPools, gun, &*top._gunTopAnchor));
    // `Triple` passes both tests and gets three guns, the top one first; `Double` gets the two
    // side guns alone.
    if (gun->_gunsLayout == GunsLayoutType::Double || gun->_gunsLayout == GunsLayoutType::Triple)
        for (const Ref<Transform>& anchor : top._gunSideAnchors)
            parts.Guns.emplace_back(take(_gunPools, gun, &*anchor));
    return parts;
}

} // namespace QuorvexGames::Valdrune
