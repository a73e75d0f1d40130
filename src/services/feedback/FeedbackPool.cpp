#include "services/feedback/FeedbackPool.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/camera/Camera.h"

namespace QuorvexGames::Valdrune {

void FeedbackAnchor::Pin(FeedbackSpace space, Vec3 position) {
    _space = space;
    _position = position;
    Follow();
}

void FeedbackAnchor::Follow() {
    constexpr Vec3 OutOfSight{-10000, -10000, 0};
    Vec3 point = _position;
    if (_space == FeedbackSpace::World) {
        const Camera* camera = Camera::Main();
        point = camera ? camera->WorldToScreenPoint(_position) : OutOfSight;
        if (point.z <= 0)
            point = OutOfSight;
    }
    if (KeepsOff)
        if (const auto* pool = GetTransform().Parent()->GetObject().GetComponent<FeedbackPool>(); pool && pool->KeepOff)
            point.y -= DropBelow(pool->KeepOff(), Vec2(point));
    GetTransform().SetPosition({point.x, point.y, 0});
}

float FeedbackAnchor::DropBelow(std::span<const Rect> areas, Vec2 place) const {
    constexpr float Margin = 4;    // Screen pixels.
    constexpr float MostLines = 3; // Of the text's height: further down, it would have left what it tells of.
    Label* label = GetObject().GetComponentInChildren<Label>();
    if (!label || areas.empty())
        return 0;
    // Where the text will be once the anchor is at that place, and as large as it is drawn.
    RectTransform& rect = label->GetRect();
    const Rect box = rect.WorldRect();
    const float perUnit = box.Width() / std::max(rect.LocalRect().Width(), 1.0f);
    const Vec2 half = label->TextSize() * (perUnit / 2);
    const Vec2 center = box.Center() - Vec2(GetTransform().Position()) + place;
    float drop = 0;
    for (bool moved = true; std::exchange(moved, false) && drop <= MostLines * 2 * half.y;)
        for (const Rect& area : areas) {
            const Rect text{center - half - Vec2(0, drop), center + half - Vec2(0, drop)};
            if (text.Min.x < area.Max.x && area.Min.x < text.Max.x && text.Min.y < area.Max.y &&
                area.Min.y < text.Max.y) {
                drop = text.Max.y + drop - area.Min.y + Margin;
                moved = true;
            }
        }
    return drop <= MostLines * 2 * half.y ? drop : 0;
}

GameObject& FeedbackPool::Take(const std::string& kind, const Builder& build, Vec3 position) {
    const auto& children = GetTransform().Children();
    const auto free = std::ranges::find_if(children, [&](const Transform* child) {
        return !child->GetObject().IsActiveSelf() && child->GetObject().Name == kind;
    });
    const auto buildAnchored = [&](GameObject& root) {
        RectTransform::Of(root);
        root.AddComponent<FeedbackAnchor>();
        build(root);
    };
    GameObject& effect =
        free != children.end() ? (*free)->GetObject() : Instantiate(kind, buildAnchored, &GetTransform());
    effect.GetTransform().SetAsLastSibling();
    effect.SetActive(true);
    effect.RequireComponent<FeedbackAnchor>().Pin(_space, position);
    return effect;
}

void FeedbackPool::DeactivateAll() {
    for (Transform* child : GetTransform().Children())
        child->GetObject().SetActive(false);
}

void FeelMenuExitObjectPoolHandler::OnFirstFrame() {
    if (const GameObject* pool = GetObject().FindChild(_nameObjectPooler))
        _objectPool = pool->GetComponent<FeedbackPool>();
}

void FeelMenuExitObjectPoolHandler::Release() {
    if (_objectPool)
        _objectPool->DeactivateAll();
}

} // namespace QuorvexGames::Valdrune
