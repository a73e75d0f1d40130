#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {
class Animator;
}

namespace QuorvexGames::Valdrune {

/// An offer that lies on a cell of the merge grid.
class OfferOnMergeDeckItem final : public Component {
public:
    Valdrune::MoneyType MoneyType{};
    Ref<Engine::Animator> Animator;

    static OfferOnMergeDeckItem& Build(GameObject& root, Valdrune::MoneyType currency);
};

} // namespace QuorvexGames::Valdrune
