#pragma once

#include "combat/Forward.h"
#include "core/behaviours/MyBehaviour.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Engine {
class Camera;
class FollowCamera;
class SpriteRenderer;
} // namespace QuorvexGames::Engine

namespace QuorvexGames::Valdrune {

class MergeMenuMap;

/// The endless way that the robot walks on the merge screen. While it shows, its camera stands in for the battle's.
class MergeMenuView final : public MyBehaviour {
public:
    /// Half of the width that the camera sees, for each unit of distance.
    static constexpr float HalfWidth = 0.307f;

    Ref<Camera> _camera;
    float CurrentEnvironmentSpeed = 0; ///< Units a second.

    static MergeMenuView& Build(GameObject& root);

    /// Changes the region.
    void Init(const Template<MergeMenuMap>& map);
    /// Hurries for a moment.
    void SpeedUp();
    void SpeedUp(bool isFast);
    void SetupBottomPartSpeedParameters(bool isFast);
    void SetupViewRobotPart(PartBottom& bottom);

private:
    /// Copies of one model that pass by, end to end.
    struct Belt {
        std::string Piece; ///< A model.
        Vec3 SpawnPosition, Direction;
        float Yaw = 0;
        float CreatingBorder = 0;            ///< The z of the newest piece at which the next is due.
        std::function<bool(Vec3)> HasPassed; ///< Asked of the oldest.
        std::deque<Ref<Transform>> Pieces;

        /// Lays pieces out as if it had been running for ever.
        void Fill(GameObject& parent);
        void Advance(GameObject& parent, float distance);
        void Add(GameObject& parent, Vec3 position);
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void FitView();

    Ref<FollowCamera> _virtualCamera, _speedUpVirtualCamera;
    Ref<ParticleSystem> _animeVFX;
    Ref<SpriteRenderer> _haze;
    Ref<MergeMenuMap> _mergeMenuMap;
    Ref<PartBottom> _partBottom;
    Belt _environments, _backgrounds;
    float _currentBackgroundSpeed = 0;
    TaskHandle _resetSpeedCoroutine;
};

} // namespace QuorvexGames::Valdrune
