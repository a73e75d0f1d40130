#pragma once

#include "combat/Forward.h"
#include "core/behaviours/MyBehaviour.h"
#include "core/bus/Message.h"
#include "core/pools/IPool.h"

namespace QuorvexGames::Valdrune {

class HealthPack;
class RobotFactory;
class TriggerVolumeEvent;
class UIManager;

/// The scripted battle of the first run: walk, destroy two enemies, heal, and leave for the first real match.
class TutorialManager final : public MyBehaviour, public ISubscriber {
public:
    /// With its arena and its instructions.
    static TutorialManager& Build(GameObject& root);
    /// The window that shows how to move.
    static void BuildWindow(UIManager& ui);

    /// Starts the battle. Both must outlive it.
    void Init(RobotFactory& robotFactory, IPool<HealthPack>& healthPacksPool);
    bool InProgress() const { return _inProgress; }
    /// What the player is to walk to or destroy next.
    const Transform& Goal() const;

    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool isPaused) override;

    Task<> RunAsync();
    Robot& SpawnEnemy(const char* nickname, const Transform& spawn, bool patrols);
    Task<> FightAsync(Ref<Robot> enemy);
    void PickUpHealthPack();
    void Trigger1();
    void TutorialFinished();
    void SetupTutorialMatch();

    Ref<Transform> _playerSpawn, _enemy1Spawn, _enemy2Spawn, _healtfPackSpawn;
    std::vector<Ref<Transform>> _patrolPoints;
    Ref<Collider> _cameraConfineCollider;
    Ref<TriggerVolumeEvent> _trigger1, _trigger2;
    Ref<GameObject> _text_StopToShoot, _text_Heal, _text_GoHere;
    Ref<Transform> _goalMarker, _goalArrow, _compass; ///< On and over the goal, and beside the player's robot.

    RobotFactory* _robotFactory = nullptr;
    IPool<HealthPack>* _healthPacksPool = nullptr;
    Ref<Robot> _playerRobot;
    std::vector<Ref<Robot>> _enemies; ///< Alive or wrecked, and not yet given back.
    Ref<const Transform> _goal;
    bool _hasReachedFirstArea = false;
    bool _inProgress = false;
    bool _needToCheckAppQuit = false;
};

} // namespace QuorvexGames::Valdrune
