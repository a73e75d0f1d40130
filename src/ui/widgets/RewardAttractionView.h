#pragma once

#include "core/pools/PoolableObject.h"
#include "data/GameEnums.h"
#include "engine/canvas/Forward.h"

namespace QuorvexGames::Valdrune {

/// A handful of coins or gems that burst from a point and fly to their counter.
class RewardAttractionView final : public PoolableObject {
public:
    static RewardAttractionView& Build(GameObject& root, MoneyType currency);

    /// Plays from a point of the screen, under `parent`, and then goes back to its pool.
    void Play(Transform& parent, Vec3 position);

private:
    Ref<CanvasParticles> _emitter;
    MoneyType _currency = MoneyType::Cash;
};

using RewardAttractionPool = ICompositePool<MoneyType, RewardAttractionView>;

namespace RewardAttractionExtension {

/// Plays the currency's view above all windows; nothing for a currency that has no counter.
void Play(RewardAttractionPool& pool, MoneyType currency, Vec3 position);

} // namespace RewardAttractionExtension

} // namespace QuorvexGames::Valdrune
