#pragma once

#include "core/pools/PoolableObject.h"
#include "engine/canvas/Forward.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

struct KillInfoModel;

/// One row of the kill feed.
class KillInfo final : public PoolableObject {
public:
    static KillInfo& Build(GameObject& root);

    /// Pops in, stays for a moment, and then releases itself.
    void Display(const KillInfoModel& model);
    void Release() override;
    /// What shows of the row.
    RectTransform& Plate() const { return *_plate; }

private:
    Ref<RectTransform> _plate;
    Ref<Label> _killersLabel, _victimLabel;
    float _showDuration = 0.25f, _displayDuration = 1.75f, _hideDuration = 0.25f; ///< Seconds.
    Tween _display;
};

} // namespace QuorvexGames::Valdrune
