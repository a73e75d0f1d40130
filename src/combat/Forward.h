/*
 * Declares engine and combat classes by name, so that headers can mention them through pointers
 * and references without including their definitions. Code that creates one or calls its members
 * needs the full header.
 */
#pragma once

#include "engine/Forward.h"

namespace QuorvexGames::Engine {
// These stand in the engine's namespace, since a declaration elsewhere would name a different
// class.
class Animator;
class Camera;
class CanvasGroup;
class CharacterController;
class FollowCamera;
class Image;
class Label;
class LineRenderer;
class MeshRenderer;
class ModelMotion;
class NavAgent;
class NavObstacle;
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
class TrailRenderer;
} // namespace QuorvexGames::Engine

namespace QuorvexGames::Valdrune {

class Arena;
class AttackVisualization;
class BallisticProjectile;
class Battery;
class ConfigBottom;
class ConfigGun;
class ConfigRobotAISettings;
class ConfigSkin;
class ConfigTop;
class CoverArea;
class DetectArea;
class HitScanBullet;
class IDamageable;
class IDamageSource;
class IShootingMechanic;
class IShootingMechanicEffect;
class ITarget;
class PartBottom;
class PartGun;
class PartTop;
class Projectile;
class ProjectileVisual;
class Robot;
class RobotGun;

} // namespace QuorvexGames::Valdrune
