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

    /// Slides in, stays for a moment, slides back out and then releases itself.
    void Display(const KillInfoModel& model);
    void Release() override;
    /// What shows of the row.
    RectTransform& Plate() const { return *_plate; }

private:
    Ref<RectTransform> _plate;
    Ref<CanvasGroup> _group;
    Ref<Label> _killersLabel, _victimLabel;
    float _showDuration = 0.25f, _displayDuration = 1.75f, _hideDuration = 0.3f; ///< Seconds.
    float _slideDistance = 140;                                                  ///< Canvas units, from the left.
    Tween _display;
};

} // namespace QuorvexGames::Valdrune
