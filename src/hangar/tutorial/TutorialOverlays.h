#pragma once

#include "core/bus/Message.h"
#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

class MergeDeskView;
class MergeScreenView;

/// A hand that shows a drag, again and again, while no finger is down.
class DragHint final : public Component {
public:
    static DragHint& Build(GameObject& root);

    /// Each end is on the desk or on the screen's canvas.
    void Show(const MergeDeskView& desk, const Transform& from, const Transform& to);
    /// The ends of the drag, as points of the screen.
    Vec2 From() const { return OnScreen(*_from); }
    Vec2 To() const { return OnScreen(*_to); }

private:
    void OnLateUpdate() override;
    Vec2 OnScreen(const Transform& end) const;

    Ref<const MergeDeskView> _desk;
    Ref<const Transform> _from, _to;
    Ref<Image> _hand;
    float _time = 0; ///< Seconds.
};

/// Hides its object for as long as a step of the merge tutorial runs.
class HideOnTutorial final : public Component, public ISubscriber {
public:
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnFirstFrame() override;
    void Refresh();
};

/// A line of the tutorial on a plate, in the middle of `parent`.
GameObject& AddInstruction(GameObject& parent, std::string_view key);

/// What each step of the merge tutorial says and points at, step 1 first.
std::vector<Ref<GameObject>> BuildMergeTutorialOverlays(MergeScreenView& screen);

} // namespace QuorvexGames::Valdrune
