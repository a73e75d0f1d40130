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
            point.y += ClearOf(pool->KeepOff(), Vec2(point));
    GetTransform().SetPosition({point.x, point.y, 0});
}

float FeedbackAnchor::ClearOf(std::span<const Rect> areas, Vec2 place) const {
    constexpr float Margin = 4;    // Screen pixels.
    constexpr float MostLines = 3; // Of the text's height: further, it would have left what it tells of.
    constexpr float Rising = 2;    // How much further a way up counts: a number belongs below a plate.
    Label* label = GetObject().GetComponentInChildren<Label>();
    if (!label || areas.empty())
        return 0;
    // Where the text will be once the anchor is at that place, and as large as it is drawn.
    RectTransform& rect = label->GetRect();
    const Rect box = rect.WorldRect();
    const float perUnit = box.Width() / std::max(rect.LocalRect().Width(), 1.0f);
    const Vec2 half = label->TextSize() * (perUnit / 2);
    const Vec2 center = box.Center() - Vec2(GetTransform().Position()) + place;
    const auto isClear = [&](float offset) {
        const Rect text{center - half + Vec2(0, offset), center + half + Vec2(0, offset)};
        return std::ranges::none_of(areas, [&](const Rect& area) {
            return text.Min.x < area.Max.x && area.Min.x < text.Max.x && text.Min.y < area.Max.y &&
                   area.Min.y < text.Max.y;
        });
    };
    if (isClear(0))
        return 0;
    // Just below or just above one of them, whichever is nearest and clear of them all.
    float best = 0, bestCost = MostLines * 2 * half.y;
    for (const Rect& area : areas)
        for (const float offset :
             {area.Min.y - Margin - (center.y + half.y), area.Max.y + Margin - (center.y - half.y)})
            if (const float cost = offset > 0 ? offset * Rising : -offset; cost < bestCost && isClear(offset)) {
                best = offset;
                bestCost = cost;
            }
    return best;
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
