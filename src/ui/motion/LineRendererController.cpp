/*
 * Feeds the positions of some transforms to every line on the object, rebuilding the points each
 * time it draws. The lines are gathered once on creation, so one added later is not drawn.
 */
#include "ui/motion/LineRendererController.h"

#include "engine/render/effects/LineRenderer.h"

namespace QuorvexGames::Valdrune {

void LineRendererController::OnCreate() {
    for (const auto& component : GetObject().Components())
        if (auto* line = dynamic_cast<LineRenderer*>(component.get()))
            _lines.emplace_back(line);
}

void LineRendererController::SetPositions(const std::vector<Vec3>& positions) {
    const std::vector<Transform*>& children = GetTransform().Children();
    // Too few positions throw std::out_of_range, after the earlier children have already moved.
    // Surplus positions are ignored.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->SetPosition(positions.at(i));
}

void LineRendererController::DrawIf(bool isDue) {
    if (!isDue)
        return;
    for (const Ref<LineRenderer>& line : _lines) {
        line->Points.clear();
        for (const Ref<Transform>& followed : _transformsToFollow)
            if (followed)
                line->Points.push_back(followed->Position());
        // Tests the list and not the points: if all its transforms are gone, the line stays empty
        // and does not fall back to the children.
        if (_transformsToFollow.empty())
            for (const Transform* child : GetTransform().Children())
                line->Points.push_back(child->Position());
    }
}

} // namespace QuorvexGames::Valdrune
