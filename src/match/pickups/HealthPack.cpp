/*
 * Heals a robot that touches the pack and then returns the pack to its pool.
 */
#include "match/pickups/HealthPack.h"

#include "combat/robot/Robot.h"
#include "data/config/ConfigSettings.h"
#include "match/pickups/Pickup.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {

HealthPack& HealthPack::Build(GameObject& root) {
    Pickup::Build(root, "props/health_pack", Color::White());
    return root.AddComponent<HealthPack>();
}

// Restores the full-health check, undoing an earlier DisableFullHpCheck on a reused pack.
void HealthPack::Init() {
    _checkFullHp = true;
    _healPercent = ConfigSettings::Instance()._healthPackHealPercent;
    PoolableObject::Init();
}

void HealthPack::OnTriggerEnter(Collider& other) {
    Robot* robot = Pickup::RobotOf(other);
    if (IsUsed() && robot && !(_checkFullHp && robot->CurrentHp() >= robot->MaxHp))
        Apply(*robot);
}

// With 25 percent and a maximum of 400, it heals 100. At zero percent the pack is still used up,
// without healing or effect.
void HealthPack::Apply(Robot& robot) {
    if (_healPercent > 0) {
        FeelManager::Instance().Play(FeelEvent::RobotHealed, robot.Position(), 1);
        robot.Heal(_healPercent * robot.MaxHp / 100, true);
    }
    Release();
}

} // namespace QuorvexGames::Valdrune
