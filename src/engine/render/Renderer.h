#pragma once

#include "engine/base/Event.h"
#include "engine/base/Single.h"
#include "engine/render/Lighting.h"

namespace QuorvexGames::Engine {

class Camera;
class Renderable;
class RenderTarget;
class ScenePass;

/// What a quality level buys.
struct Quality {
    int ShadowMapSize; ///< Pixels; 0 is no shadows.
    int Samples;       ///< Of each pixel.
    bool AllParticles; ///< Else crowds of particles are halved.
};

/// Draws a frame: every running camera by rising depth, then the overlay.
class Renderer final : public Single<Renderer> {
public:
    struct Statistics {
        int Triangles = 0, DrawCalls = 0;             ///< Of the cameras and the overlay.
        int ShadowTriangles = 0, ShadowDrawCalls = 0; ///< Drawn into shadow maps besides.

        void Count(int triangles) { Triangles += triangles, ++DrawCalls; }
    };

    static constexpr std::array<Quality, 3> QualityLevels{{{0, 1, false}, {1024, 1, true}, {1024, 4, true}}};

    /// For the cameras that have no light of their own.
    Lighting SceneLighting;
    /// Of the frame being drawn, or the last one. Whoever draws with calls of their own counts them here.
    Statistics Stats;
    /// Raised after each camera's pass, with its viewport, premultiplied blending on, depth tested but not written, and
    /// no culling or scissor.
    Event<const Camera&> DrawingCamera;
    /// Raised after the cameras, with the viewport on the whole screen, premultiplied blending on, and no depth test,
    /// culling or scissor.
    Event<> DrawingOverlay;
    /// Asked before each frame: whether the overlay will hide the whole screen, so that no camera need draw.
    std::function<bool()> IsCovered;

    Renderer();
    ~Renderer();

    int QualityLevel() const { return _qualityLevel; }
    /// The index is clamped.
    void SetQualityLevel(int level);
    const Quality& CurrentQuality() const { return QualityLevels[_qualityLevel]; }

    /// The running ones, by rising depth.
    std::vector<Camera*> Cameras() const;
    /// Moves every camera that takes its pose from follow cameras; between the updates and the late updates.
    void UpdateCameras();
    void Draw(RenderTarget& screen);
    /// For pictures of models, which may be asked for in the middle of a camera's own.
    ScenePass& StillPass() { return *_stillPass; }

private:
    friend class Camera;
    friend class Renderable;

    std::vector<Camera*> _cameras;
    std::vector<Renderable*> _renderables;
    std::unique_ptr<ScenePass> _pass, _stillPass;
    int _qualityLevel = int(QualityLevels.size()) - 1;
};

} // namespace QuorvexGames::Engine
