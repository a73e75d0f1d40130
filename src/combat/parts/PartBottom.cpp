/*
 * Builds a robot's lower part and drives its walk, flying effect and footprints. Build finds the
 * model's nodes, groups the feet by step and links the model's motion to the prints; Setup then
 * applies a configuration. The move flag and speed live in the animator, and UpdateWalk turns them
 * into the motion's rate. The motion in turn reports steps to SpawnFootprints.
 */
#include "combat/parts/PartBottom.h"

#include "combat/PoolsService.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/robot/Robot.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelMotion.h"
#include "engine/tween/Animator.h"
#include "match/GameManager.h"
#include "match/arenas/LevelManager.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {
namespace {

constexpr AnimatorId MoveFlag = "move_b";
constexpr AnimatorId MoveSpeed = "moveSpeed_f";

constexpr float WalkCyclesPerSecond = 2;
constexpr float LeanDegrees = 5;

} // namespace

PartBottom& PartBottom::Build(GameObject& root, std::string_view model) {
    auto& part = root.AddComponent<PartBottom>();
    Transform& sway = part.AddModel(model);
    part._anchor = part.Node("top");
    Transform* flyingPoint = part.TryNode("flying");
    // A model without this node carries the effect on the swaying object instead, so Setup has a
    // parent for it either way.
    part._flyingEffectPoint = flyingPoint ? flyingPoint : &sway;

    part._legsData = {{0}, {1}};
    // Takes names with exactly one character after "foot": foot0 and foot2 go to step 0, foot1 and
    // foot3 to step 1.
    for (const Model::Node& node : Model::Named(model).Nodes)
        if (node.Name.size() == 5 && node.Name.starts_with("foot")) // Even feet land together, and odd ones.
            part._legsData[node.Name.back() % 2].Legs.emplace_back(part.Node(node.Name));
    if (part._motion)
        part._motion->Stepped.Subscribe(&part, &PartBottom::SpawnFootprints);

    auto& animator = root.AddComponent<Animator>();
    animator.FadeTime = 0.15f;
    animator.Drive(sway)
        .AddState("Stand")
        .AddState("Move", {.Pose = [&sway](float) { sway.SetLocalEuler({LeanDegrees, 0, 0}); }})
        .OnBool(MoveFlag, true, "Move")
        .OnBool(MoveFlag, false, "Stand");
    part._animatorBottom = animator;
    return part;
}

void PartBottom::Setup(const ConfigBottom& config) {
    Configure(config);
    if (config.FlyingEffect)
        _flyingEffect = config.FlyingEffect.Instantiate(&*_flyingEffectPoint);
}

void PartBottom::Release() {
    // Puts the walk and idle rates back to those of a standing part, so that a reused one does not
    // start out walking.
    SetMoving(false);
    SetupAdditionalAnimatorsSpeed(1);
    Part::Release();
    // Clears the reference as well, so EnableAdditionalAnimators does nothing until a Setup makes
    // a new effect.
    if (_flyingEffect)
        std::exchange(_flyingEffect, nullptr)->GetObject().Destroy();
}

void PartBottom::SetMoving(bool isMoving) {
    _animatorBottom->SetBool(MoveFlag, isMoving);
    UpdateWalk();
}

void PartBottom::SetMovementSpeed(float speed) {
    _animatorBottom->SetFloat(MoveSpeed, speed);
    UpdateWalk();
}

void PartBottom::UpdateWalk() {
    // At speed 1.5 the legs make 3 cycles a second; standing gives 0 whatever the speed. Both
    // setters come through here, so they may be called in either order.
    if (_motion)
        _motion->MoveRate =
            _animatorBottom->GetBool(MoveFlag) ? WalkCyclesPerSecond * _animatorBottom->GetFloat(MoveSpeed) : 0;
}

void PartBottom::EnableAdditionalAnimators(bool isEnabled) {
    if (!_flyingEffect)
        return;
    if (isEnabled)
        _flyingEffect->Play();
    else
        _flyingEffect->Stop();
}

void PartBottom::SetupAdditionalAnimatorsSpeed(float speed) {
    if (_motion)
        _motion->IdleRate = speed;
}

void PartBottom::SpawnFootprints(int legIndex) {
    // Build makes steps 0 and 1 only, and another index throws.
    const auto step = std::ranges::find(_legsData, legIndex, &LegsData::Index);
    if (step == _legsData.end())
        throw DeadReference("Incorrect leg index");

    // On the merge screen it is the ground that moves, which prints would not follow.
    const Robot* robot = GetObject().GetComponentInParent<Robot>();
    if (!robot)
        return;

    GameManager& game = GameManager::Instance();
    if (Config().Footprint && Config().MovementEffect) {
        auto& prints = (*game.PoolsService->RobotFootprintParticlesPool)[LevelManager::Instance().CurrentMapLevel()];
        for (const Ref<Transform>& foot : step->Legs) {
            // Prints are pooled, so layer, pose and scale are set afresh on each. Position and
            // scale come from the foot, but rotation from the part, so a print ignores how the
            // foot itself is turned.
            GameObject& print = prints.Take().GetObject();
            print.SetLayer(GetObject().Layer());
            print.GetTransform().SetPosition(foot->Position());
            print.GetTransform().SetRotation(GetTransform().Rotation());
            print.GetTransform().SetLocalScale(foot->LocalScale());
        }
    }
    // Does not depend on the prints: a player's bottom that leaves none still gives this feedback
    // during gameplay.
    if (game.IsGameplay && robot->IsPlayerRobot)
        FeelManager::Instance().Play(FeelEvent::PlayerMove);
}

} // namespace QuorvexGames::Valdrune
