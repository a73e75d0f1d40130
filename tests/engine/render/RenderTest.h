#pragma once

#include "engine/base/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/storage/TempFolder.h"
#include "support/engine/EngineTest.h"

#include <fstream>

namespace QuorvexGames::Testing {

MATCHER_P(IsAt, expected, fmt::format("is at {}, {}, {}", expected.x, expected.y, expected.z)) {
    *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.01f;
}

/// A small screen, and recipes of the test's own in place of the game's.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        std::filesystem::create_directory_symlink(Assets::Path("shaders"), _assets.Path / "shaders");
        std::filesystem::create_directory_symlink(Assets::Path("texts"), _assets.Path / "texts");
        Options.AssetFolder = _assets.Path;
        Options.WindowSize = {90, 160};
        Start();
    }

    /// Replaces the recipes of that folder and restarts the engine.
    void UseRecipes(std::string_view folder, std::string_view json) {
        std::filesystem::create_directories(_assets.Path / folder);
        std::ofstream(_assets.Path / folder / "test.json") << json;
        Start();
    }

    /// It looks straight down on the origin, with +z up the screen and a unit to each pixel.
    static Camera& AddTopCamera() {
        auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
        camera.Orthographic = true;
        camera.OrthographicSize = 80;
        camera.Background = Color::Black();
        camera.GetTransform().SetPosition({0, 100, 0});
        camera.GetTransform().SetEuler({90, 0, 0});
        return camera;
    }

    static MeshRenderer& AddBox(Vec3 position, Vec3 size, std::string_view swatch) {
        MeshBuilder builder;
        builder.Add(Geometry::Box(size), Mat4(1), Swatch::Parse(swatch));
        GameObject& object = GameObject::Create("Box");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(builder.Build());
    }

    /// What the top camera shows at that point of the ground, as 0xRRGGBB.
    static std::uint32_t Seen(int x, int z) {
        const Rgba8 pixel = Display::Instance().Capture().At(45 + x, 80 - z);
        return pixel.R << 16 | pixel.G << 8 | pixel.B;
    }

private:
    TempFolder _assets;
};

} // namespace QuorvexGames::Testing
