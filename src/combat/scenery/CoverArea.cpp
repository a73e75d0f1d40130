/*
 * Builds the trigger of a bush and keeps the list of robots that stand deep enough in it. Trigger
 * contacts add a robot, an exit removes it, and the update drops those that are gone or switched
 * off. The list is read through CoveredRobots, and SetVisibility fades the one material that the
 * models share.
 */
#include "combat/scenery/CoverArea.h"

#include "combat/GameLayers.h"
#include "combat/robot/Robot.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "match/team/ConfigTeamDeathMatch.h"
#include "match/team/TeamMatchConfigManager.h"

namespace QuorvexGames::Valdrune {

CoverArea& CoverArea::Build(GameObject& root, Vec3 size) {
    constexpr float Depth = 2.5f; // How far a robot must be inside to be hidden.

    root.SetLayer(GameLayers::Cover);
    // A bush 12 wide gets a trigger 12 - 5 = 7 wide. The lower bound of 1 keeps a small bush from
    // getting a negative size.
    const Vec3 inner = glm::max(size - Vec3(2 * Depth, 0, 2 * Depth), 1.0f);
    root.AddComponent<BoxCollider>(inner, Axis::Up * (size.y / 2)).SetTrigger();
    return root.AddComponent<CoverArea>();
}

void CoverArea::OnCreate() {
    for (MeshRenderer* renderer : GetObject().GetComponentsInChildren<MeshRenderer>()) {
        // A copy, so that fading this bush leaves others with the same material as they are. The
        // first model's material serves for all of them.
        if (!_material)
            _material = renderer->SharedMaterial ? renderer->SharedMaterial->Copy() : std::make_shared<Material>();
        renderer->SharedMaterial = _material;
    }
    SetVisibility(true);
    if (const ConfigTeamDeathMatch* rules = TeamMatchConfigManager::Instance().CurrentConfig;
        !rules || !rules->_invisibilityAllowed)
        GetObject().SetActive(false);
}

void CoverArea::SetVisibility(bool isOpaque) {
    if (_material)
        _material->Tint.A = isOpaque ? 0.9f : 0.45f;
}

void CoverArea::OnTriggerStay(Collider& other) {
    // Contact is reported again while the robot stays inside, so the count keeps it listed once.
    if (Robot* robot = other.GetComponent<Robot>(); robot && std::ranges::count(_coveredRobots, Ref(robot)) == 0)
        _coveredRobots.emplace_back(robot);
}

void CoverArea::OnTriggerExit(Collider& other) {
    std::erase(_coveredRobots, other.GetComponent<Robot>());
}

void CoverArea::OnUpdate() {
    std::erase_if(_coveredRobots, [](const Ref<Robot>& robot) { return !robot || !robot->GetObject().IsActiveSelf(); });
}

} // namespace QuorvexGames::Valdrune
