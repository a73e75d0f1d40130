#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

namespace QuorvexGames::Engine {

class Model;

/// A still of models, for the interface. The view is fitted around them.
struct ModelPicture {
    struct Subject {
        const Model* Shown = nullptr;
        Mat4 Pose{1};
        MaterialPtr Finish;                ///< For the nodes that have no material of their own.
        std::vector<std::string> Revealed; ///< Hidden nodes to show.
    };

    std::vector<Subject> Subjects;
    IVec2 Size{256, 256};
    Vec3 ViewEuler{20, 210, 0}; ///< The way the camera looks; this shows the front of what faces +z.
    float Zoom = 0.92f;         ///< At 1 the models touch the edge; beyond, they are cropped.
    Color Background = Color::Clear();
    Lighting Light{.SunEuler{40, 25, 0}}; ///< The sun's yaw is counted from the camera's.

    /// One model by name, with the default view.
    static ModelPicture Of(std::string_view model, IVec2 size = {256, 256});

    Picture Render() const;
    /// Rendered when it is first drawn.
    TexturePtr ToTexture() const;
};

} // namespace QuorvexGames::Engine
