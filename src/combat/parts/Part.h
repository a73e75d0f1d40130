#pragma once

#include "combat/parts/Debris.h"
#include "core/pools/PoolableObject.h"
#include "engine/render/Material.h"
#include "hangar/skins/SkinTypes.h"

namespace QuorvexGames::Valdrune {

class Blink;
class ConfigRobotPart;

/// The ornaments that one skin adds to a part.
struct SkinEntitiesData {
    SkinTypes _skinType = SkinTypes::Default;
    std::vector<Ref<GameObject>> _skinObjects;

    void Show(SkinTypes type) const;
};

/// What bottoms, tops and guns share: a skin, the damage flash, and breaking into pieces.
class PartBase : public Common::Pools::PoolableObject {
public:
    /// Where the lines of the stats panel end.
    Ref<Transform> AnchorPoint;

    const std::vector<Ref<MeshRenderer>>& MeshRenderers() const { return _meshRenderers; }
    void SetSkin(const ConfigSkin& skin);

    /// After the skin has been set.
    void SetupBlinks();
    void ActivateBlinking();
    void DeactivateBlinking();

    /// Once the part is in place on a robot: notes where each piece belongs.
    void RecalculateDebris();
    void Break();
    /// Brings back every piece.
    virtual void Reset();
    void Release() override;

protected:
    /// For templates: builds the model under a child that clips can sway, and answers that child.
    Transform& AddModel(std::string_view model);
    /// The model's node of that name; throws when there is none.
    Transform& Node(std::string_view name) const;
    Transform* TryNode(std::string_view name) const;

    const ConfigRobotPart* _config = nullptr;
    Ref<ModelMotion> _motion; ///< None when nothing in the model moves.

private:
    Ref<GameObject> _model;
    std::vector<Ref<MeshRenderer>> _meshRenderers;
    std::vector<Ref<MeshRenderer>> _skinnedRenderers; ///< Those without a finish of their own.
    std::vector<SkinEntitiesData> _skinsEntitiesData;
    std::vector<Shard> _shards;
    std::deque<DebrisData> _precalculatedDebris;
    Ref<Blink> _blink;
};

template <class T>
class Part : public PartBase {
public:
    const T& Config() const { return *_ownConfig; }

protected:
    void Configure(const T& config) {
        GetTransform().ResetLocal();
        _config = _ownConfig = &config;
    }

private:
    const T* _ownConfig = nullptr;
};

} // namespace QuorvexGames::Valdrune
