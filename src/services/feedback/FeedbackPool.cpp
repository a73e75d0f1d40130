#include "services/feedback/FeedbackPool.h"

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
    GetTransform().SetPosition({point.x, point.y, 0});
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
