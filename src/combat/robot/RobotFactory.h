#pragma once

#include "combat/parts/RobotPartLevelsData.h"
#include "core/pools/IPool.h"
#include "engine/base/Object.h"

namespace QuorvexGames::Valdrune {

class AmmoInfo;
class BatteryInfo;
class DetectAreaTargetMarker;
class DirectionMarker;
class HealthInfo;
class InvincibilityView;
class IPartsBuilder;
class NicknameInfo;
enum class MapTypes;

/// Turns part levels into a robot with its widgets, all out of pools.
class RobotFactory final : public Object {
public:
    /// Both must outlive it.
    RobotFactory(IPartsBuilder& builder, IPool<Robot>& robotPool);

    /// The caller gives it its team, its place and its stats. Without an arena, its effects are those for daylight.
    Robot& Create(bool isPlayer, const std::string& nickname, const RobotPartLevelsData& parameters,
                  const ConfigSkin& skin, bool isFriendly, int avoidancePriority, const Arena* arena,
                  bool needBatteryInfo);

private:
    void AddWidgets(Robot& robot, bool needBatteryInfo);

    IPartsBuilder& _builder;
    IPool<Robot>& _robotPool;
    std::unique_ptr<IPool<HealthInfo>> _healthbarPool;
    std::unique_ptr<IPool<NicknameInfo>> _nickPool;
    std::unique_ptr<IPool<BatteryInfo>> _batteryInfoPool;
    std::unique_ptr<IPool<DirectionMarker>> _directionMarkerPool;
    std::unique_ptr<IPool<DetectAreaTargetMarker>> _detectmarkerPool;
    std::unique_ptr<IPool<AmmoInfo>> _ammoinfoPool;
    std::unique_ptr<ICompositePool<MapTypes, InvincibilityView>> _invincibilityPool;
};

} // namespace QuorvexGames::Valdrune
