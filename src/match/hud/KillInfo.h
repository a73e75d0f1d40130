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

    /// Slides in, stays for a moment, slides back out while it closes up, and then releases itself.
    void Display(const KillInfoModel& model);
    void Release() override;
    /// What shows of the row.
    RectTransform& Plate() const { return *_plate; }
    /// Canvas units: its plate and the gap below it, while it is open.
    float Height() const { return PlateHeight + Gap; }

    static constexpr float PlateHeight = 56; ///< Canvas units.
    static constexpr float Gap = 8;          ///< Canvas units between two rows.

private:
    Ref<RectTransform> _plate;
    Ref<CanvasGroup> _group;
    Ref<Label> _killersLabel, _victimLabel;
    float _showDuration = 0.25f, _displayDuration = 1.75f, _hideDuration = 0.25f; ///< Seconds.
    float _closingShare = 0.8f; ///< Of the hiding: the row closes up in its last part.
    float _slideDistance = 140; ///< Canvas units, from the left.
    Tween _display;
};

} // namespace QuorvexGames::Valdrune
