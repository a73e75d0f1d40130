/*
 * Inspects a running scene and saves pictures of it. Inspect joins the other reports: it prints
 * the pose, lets a MaterialsAnalyzer walk the object's tree and then adds the sprites found by the
 * collector. The screenshot component works on its own, from its update. Apart from
 * MaterialsAnalyzer::Set, which swaps materials, the reports leave the scene as it is.
 */
#include "drive/SceneTools.h"

#include "engine/base/Assets.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataFolder.h"

namespace QuorvexGames::Drive {

void ScreenshotMaker::OnUpdate() {
    // The exchange clears the switch as it is read, so setting it once gives one picture and not
    // one per update.
    if (!std::exchange(makeScreenshot, false) && !Input::WasKeyPressed(key))
        return;
    const auto folder = DataFolder::Instance().PathOf("Screenshots");
    std::filesystem::create_directories(folder);
    const auto file = folder / ("Screen_" + DateTime::Now().Format("%Y_%m_%d_%H-%M-%S") + ".png");

    Display& display = Display::Instance();
    const IVec2 size = display.WindowSize();
    // Renders larger for the picture: a factor of 2 turns 1280x720 into 2560x1440. Factors below 1
    // count as 1, so the size never becomes zero or negative.
    display.Resize(size * std::max(scaleFactor, 1));
    display.SaveScreenshot(file);
    // Puts back the size read before the enlargement, or the next picture would start from the
    // larger one.
    display.Resize(size);
    Log::Info("Screenshot saved: {}", file.string());
}

void MaterialsAnalyzer::Analyze(GameObject& object) {
    // Tests the object's own switch, so an active child of an inactive parent is not listed. The
    // walk still goes on into the children of inactive objects.
    if (!object.IsActiveSelf())
        inactiveSceneObjects.emplace_back(object);
    if (auto* renderer = object.GetComponent<MeshRenderer>(); renderer && !renderer->IsEnabled()) {
        // Disabled renderers stay out of info, and so Set does not touch them.
        disabledMeshRenderers.emplace_back(renderer);
    } else if (renderer) {
        // Meshes are grouped by the very material they share; those without one form an entry of
        // their own, which Inspect calls "default".
        const auto entry = std::ranges::find(info, renderer->SharedMaterial, &MeshRenderersMaterials::material);
        (entry != info.end() ? *entry : info.emplace_back(renderer->SharedMaterial))
            .meshRenderers.emplace_back(renderer);
    }
    for (const Transform* child : object.GetTransform().Children())
        Analyze(child->GetObject());
}

// The argument names a member, such as &MeshRenderersMaterials::newMaterial1. Passing the material
// member puts the first materials back, since the entries keep them. Entries that lack the chosen
// material are left alone, as are renderers whose reference is empty.
void MaterialsAnalyzer::Set(MaterialPtr MeshRenderersMaterials::* replacement) const {
    for (const MeshRenderersMaterials& entry : info)
        for (const auto& renderer : entry.meshRenderers)
            if (entry.*replacement && renderer)
                renderer->SharedMaterial = entry.*replacement;
}

std::vector<std::string> SpritesCollector::Collect(const GameObject& collectFrom) {
    std::vector<std::string> sprites;
    for (const Image* image : collectFrom.GetComponentsInChildren<Image>(Inactive::Include))
        if (image->Sprite && std::ranges::count(sprites, image->Sprite.Name) == 0)
            sprites.push_back(image->Sprite.Name);
    return sprites;
}

std::string DebugTransform(const GameObject& object) {
    std::string lines;
    const auto add = [&lines](std::string_view name, Vec3 v) {
        lines += fmt::format("{} {:g} {:g} {:g}\n", name, v.x, v.y, v.z);
    };
    const Transform& transform = object.GetTransform();
    add("globalPosition", transform.Position());
    add("localPosition", transform.LocalPosition());
    // Only objects laid out on a canvas have an anchored position, so the line is absent for
    // others.
    if (const auto* rect = object.GetComponent<RectTransform>())
        add("anchoredPosition", {rect->AnchoredPosition(), 0});
    add("globalRotation", transform.Euler());
    add("localRotation", transform.LocalEuler());
    add("globalScale", transform.Scale());
    add("localScale", transform.LocalScale());
    return lines;
}

std::string Inspect(GameObject& object) {
    std::string lines = object.Path() + '\n' + DebugTransform(object);
    const MaterialsAnalyzer materials(object);
    for (const auto& entry : materials.info)
        lines += fmt::format("material {} on {} meshes\n", entry.material ? entry.material->Name : "default",
                             entry.meshRenderers.size());
    lines += fmt::format("{} inactive objects, {} disabled meshes\n", materials.inactiveSceneObjects.size(),
                         materials.disabledMeshRenderers.size());
    for (const std::string& sprite : SpritesCollector::Collect(object))
        if (Assets::Exists("icons/" + sprite + ".svg"))
            lines += "sprite " + sprite + '\n';
    return lines;
}

} // namespace QuorvexGames::Drive
