#pragma once

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {
class MeshRenderer;
}

// Development aids that look into a running scene.
namespace QuorvexGames::Drive {

/// Saves a picture into Screenshots/ in the data folder when its switch is set or its key is pressed.
class ScreenshotMaker final : public Component {
public:
    bool makeScreenshot = false;
    int scaleFactor = 1;
    Key key = Key::Tab;

private:
    void OnUpdate() override;
};

/// Sorts the meshes at and below an object by their material, to try others in its place.
struct MaterialsAnalyzer {
    struct MeshRenderersMaterials {
        MaterialPtr material, newMaterial1, newMaterial2;
        std::vector<Ref<MeshRenderer>> meshRenderers;
    };

    std::vector<Ref<GameObject>> inactiveSceneObjects;
    std::vector<Ref<MeshRenderer>> disabledMeshRenderers;
    std::vector<MeshRenderersMaterials> info;

    explicit MaterialsAnalyzer(GameObject& root) { Analyze(root); }
    /// Gives each entry's meshes that one of its new materials, where it has it.
    void Set(MaterialPtr MeshRenderersMaterials::* replacement) const;

private:
    void Analyze(GameObject& object);
};

namespace SpritesCollector {

/// The names of the sprites that the images at and below the object show, each once.
std::vector<std::string> Collect(const GameObject& collectFrom);

} // namespace SpritesCollector

/// The object's pose, a line for each property.
std::string DebugTransform(const GameObject& object);

/// All three reports, for the script step `inspect`.
std::string Inspect(GameObject& object);

} // namespace QuorvexGames::Drive
