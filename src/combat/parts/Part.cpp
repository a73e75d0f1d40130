/*
 * Builds the model that a part shows and runs what bottoms, tops and guns have in common: skins,
 * blinking and breaking apart. AddModel sorts the renderers and ornaments once, and later calls
 * work from those lists. A part must be configured before SetSkin, which reads its configuration,
 * and RecalculateDebris must have run for Break to throw anything.
 */
#include "combat/parts/Part.h"

#include "combat/parts/Blink.h"
#include "combat/parts/ConfigRobotPart.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelMotion.h"
#include "engine/storage/EnumNames.h"
#include "hangar/skins/ConfigSkin.h"

namespace QuorvexGames::Valdrune {
namespace {

SkinEntitiesData FindOrnaments(const GameObject& root, const Model& model, SkinTypes type) {
    SkinEntitiesData ornaments{type};
    for (const Model::Node& node : model.Nodes)
        if (ConfigSkin::IsOrnament(node.Name, type))
            ornaments._skinObjects.emplace_back(root.FindChild(node.Name));
    return ornaments;
}

} // namespace

void SkinEntitiesData::Show(SkinTypes type) const {
    for (const Ref<GameObject>& object : _skinObjects)
        object->SetActive(type == _skinType);
}

Transform& PartBase::AddModel(std::string_view name) {
    const Model& model = Model::Named(name);
    GameObject& sway = GetObject().CreateChild("Sway");
    _model = model.CreateUnder(sway);
    _motion = _model->GetComponent<ModelMotion>();

    for (MeshRenderer* renderer : _model->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        _meshRenderers.emplace_back(renderer);
        // An empty material slot marks a renderer that skins may paint. The test belongs here,
        // before SetSkin fills the slot and the difference is lost.
        if (!renderer->SharedMaterial)
            _skinnedRenderers.emplace_back(renderer);
    }
    for (const auto& type : Enumerators<SkinTypes>())
        if (auto ornaments = FindOrnaments(*_model, model, SkinTypes(type.Value)); !ornaments._skinObjects.empty())
            _skinsEntitiesData.push_back(std::move(ornaments));

    AnchorPoint = sway.CreateChild("AnchorPoint").GetTransform();
    AnchorPoint->SetLocalPosition(model.RestBounds().Center());
    return sway.GetTransform();
}

Transform* PartBase::TryNode(std::string_view name) const {
    const GameObject* node = _model->FindChild(name);
    return node ? &node->GetTransform() : nullptr;
}

Transform& PartBase::Node(std::string_view name) const {
    if (Transform* node = TryNode(name))
        return *node;
    Fail("The model {} has no node \"{}\"", _model->Name, name);
}

void PartBase::SetSkin(const ConfigSkin& skin) {
    // The blink works on the same renderers, so it is stopped before their materials change.
    DeactivateBlinking();
    const MaterialPtr material = skin.FinishOf(*_config);
    for (const Ref<MeshRenderer>& renderer : _skinnedRenderers)
        renderer->SharedMaterial = material;
    for (const SkinEntitiesData& ornaments : _skinsEntitiesData)
        ornaments.Show(skin._skinType);
}

void PartBase::SetupBlinks() {
    // The component is added once, but its materials are set up on each call, as the skin may have
    // changed since.
    if (!_blink) {
        _blink = GetObject().AddComponent<Blink>();
        _blink->SetRenderers(_skinnedRenderers);
    }
    _blink->InitMaterials();
}

void PartBase::ActivateBlinking() {
    _blink->Activate();
}

void PartBase::DeactivateBlinking() {
    if (_blink)
        _blink->Deactivate();
}

void PartBase::RecalculateDebris() {
    // Pieces still away must return first, because DebrisData notes the parent and pose that it
    // finds now.
    Reset();
    // Making a shard adds a collider and a body to the piece, so shards are made once and reused.
    if (_shards.empty())
        for (const Ref<MeshRenderer>& renderer : _meshRenderers)
            _shards.emplace_back(*renderer);
    _precalculatedDebris.clear();
    for (const Shard& shard : _shards)
        if (shard.Piece->IsActiveSelf())
            _precalculatedDebris.emplace_back(shard);
}

void PartBase::Break() {
    const Vec3 origin = GetTransform().Position();
    for (DebrisData& debris : _precalculatedDebris)
        debris.Break(origin);
}

void PartBase::Reset() {
    for (DebrisData& debris : _precalculatedDebris)
        debris.Restore();
    if (_motion)
        _motion->Rest();
}

void PartBase::Release() {
    // Must precede the clearing of the debris list, which holds the way back for each piece. The
    // call is virtual, so a top also drops its triggers here.
    Reset();
    DeactivateBlinking();
    _precalculatedDebris.clear();
    PoolableObject::Release();
}

} // namespace QuorvexGames::Valdrune
