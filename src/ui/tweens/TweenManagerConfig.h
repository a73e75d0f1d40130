/*
 * Holds the two capacities that TweenManager hands to the tween player on its first frame.
 */
#pragma once

#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

class TweenManagerConfig final : public ConfigAsset {
public:
    int tweenersCapacity = 500;
    int sequencesCapacity = 100;

    RECORD(TweenManagerConfig, (), tweenersCapacity, sequencesCapacity)
};

} // namespace QuorvexGames::Valdrune
