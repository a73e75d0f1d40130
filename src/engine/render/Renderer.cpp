/*
 * Draws a frame by running one scene pass for every camera in order of depth and then raising the
 * overlay event. Renderables and cameras enter themselves in the renderer's lists when enabled and
 * leave when disabled, so the raw pointers there are of running components. The same pass serves
 * each camera in turn: Begin hands out the list, the renderables submit to it, and Draw puts it on
 * the target before the next camera begins.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/render/Display.h"
#include "engine/render/Renderable.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/pass/ScenePass.h"

#include <GLES3/gl3.h>

namespace QuorvexGames::Engine {

void Renderable::OnEnable() {
    Renderer::Instance()._renderables.push_back(this);
}

void Renderable::OnDisable() {
    std::erase(Renderer::Instance()._renderables, this);
}

Renderer::Renderer() : _pass(std::make_unique<ScenePass>()), _stillPass(std::make_unique<ScenePass>()) {}

Renderer::~Renderer() = default;

void Renderer::SetQualityLevel(int level) {
    // Keeps the index within the table that CurrentQuality reads without a check: 7 becomes 2, and
    // -1 becomes 0.
    _qualityLevel = std::clamp(level, 0, int(QualityLevels.size()) - 1);
}

std::vector<Camera*> Renderer::Cameras() const {
    std::vector<Camera*> cameras = _cameras;
    // Stable, so cameras of equal depth stay in the order they were enabled, and on a copy,
    // because Camera::Main searches the list in that order.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

void Renderer::UpdateCameras() {
    for (Camera* camera : _cameras)
        Guarded([camera] { camera->Steer(); });
}

void Renderer::Draw(RenderTarget& screen) {
    PROFILE_SCOPE("Renderer.Draw");
    Stats = {};
    // An empty std::function throws when called, hence the test before the call.
    const std::vector<Camera*> cameras = IsCovered && IsCovered() ? std::vector<Camera*>() : Cameras();
    // Cameras count in screen points, and the target begins at the stage's left edge.
    const Vec2 stageCorner = Display::Stage().Min;
    const auto inTarget = [stageCorner](const Camera& camera) {
        const Rect pixels = camera.PixelRect();
        return Rect{pixels.Min - stageCorner, pixels.Max - stageCorner};
    };
    // The clear can be left out just when the lowest camera fills exactly the whole target with a
    // background. Otherwise the parts that no camera covers would keep older pixels.
    if (cameras.empty() || !cameras[0]->Background || inTarget(*cameras[0]) != Rect{{0, 0}, Vec2(screen.Size)}) {
        screen.Bind();
        // A scissor left on would confine the clear to its rectangle.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    for (const Camera* camera : cameras) {
        const Rect pixels = inTarget(*camera);
        if (pixels.Width() < 1 || pixels.Height() < 1)
            continue;
        DrawList& list = _pass->Begin({.View = camera->View(),
                                       .Projection = camera->Projection(),
                                       .Pixels = pixels,
                                       .Background = camera->Background,
                                       .Light = camera->OwnLighting.value_or(SceneLighting),
                                       .ShadowDistance = camera->ShadowDistance,
                                       .ShadowMapSize = CurrentQuality().ShadowMapSize});
        for (Renderable* renderable : _renderables)
            if (Layers::Contains(camera->CullingMask, renderable->GetObject().Layer()))
                renderable->Submit(list);
        _pass->Draw(screen, Stats);
        Guarded([&] { DrawingCamera.Raise(*camera); });
    }

    // The last camera may have left a smaller viewport and the depth test on, so the state that
    // the overlay's listeners are promised is set anew.
    screen.Bind();
    ScenePass::SetTranslucentState();
    glDisable(GL_DEPTH_TEST);
    Guarded([this] { DrawingOverlay.Raise(); });
}

} // namespace QuorvexGames::Engine
