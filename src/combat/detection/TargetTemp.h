#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// Frees a target that was authored inside something else, so that hits resolve to it and not to its parent.
class TargetTemp final : public Component {
    void OnFirstFrame() override { GetTransform().SetParent(nullptr); }
};

} // namespace QuorvexGames::Valdrune
