#pragma once

#include "core/pools/PoolableObject.h"
#include "engine/base/BigInteger.h"
#include "engine/canvas/Forward.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

/// The amount of one payment, which floats up, fades and goes back to its pool.
class EarnMarker final : public Common::Pools::PoolableObject {
public:
    static EarnMarker& Build(GameObject& root);

    void PlayFeedbacks(const BigInteger& amount);
    void Release() override;

private:
    Ref<Label> _moneyText;
    Tween _float;
    float _autoreleaseDelay = 2; ///< Seconds of game time.
};

} // namespace QuorvexGames::Valdrune
