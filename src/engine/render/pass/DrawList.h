#pragma once

#include "engine/render/Boxes.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

#include <array>
#include <optional>

namespace QuorvexGames::Engine {

class Mesh;

/// What a pass looks through.
struct Viewpoint {
    Mat4 View, Projection;
    Rect Pixels;
    std::optional<Color> Background;
    Lighting Light;
    float ShadowDistance = 0;
    int ShadowMapSize = 0;
};

struct SpriteVertex {
    Vec3 Position;
    Vec2 Uv;
    Rgba8 Tint; ///< Premultiplied, so that an alpha of 0 adds light.

    /// At an `additive` of 1 the colour hides nothing of what is behind it.
    static Rgba8 TintOf(Color c, float additive) {
        return Rgba8::From({c.R * c.A, c.G * c.A, c.B * c.A, c.A * (1 - additive)});
    }
};

/// Corners in order around the edge.
using SpriteQuad = std::array<SpriteVertex, 4>;

/// Collects what one viewpoint is to draw, leaving out what it cannot see.
class DrawList {
public:
    struct MeshItem {
        const Mesh* Shape;
        Mat4 Pose;
        Bounds Box;
        const Material* Finish;
        Color Tint;
        float Distance;
    };

    /// A mesh or a run of quads.
    struct TranslucentItem {
        int Order;
        float Distance;
        std::optional<MeshItem> AsMesh;
        Texture* Image = nullptr;
        int FirstQuad = 0, QuadCount = 0;
    };

    Viewpoint Seen;
    Vec3 Eye, Right, Up, Forward;
    std::vector<MeshItem> Opaque;
    std::vector<MeshItem> Casters; ///< Seen or not.
    std::vector<TranslucentItem> Translucent;
    std::vector<SpriteQuad> Quads;

    void Reset(const Viewpoint& viewpoint);
    bool Sees(const Bounds& box) const;
    /// In world units, and never 0.
    float HalfViewHeightAt(Vec3 point) const {
        const Mat4& projection = Seen.Projection;
        return std::max(std::abs((projection[2][3] * DistanceOf(point) + projection[3][3]) / projection[1][1]), 1e-6f);
    }

    /// No material is the default one.
    void AddMesh(const Mesh& mesh, const Mat4& pose, const Material* material, Color tint, bool castsShadow, int order);
    /// Makes one item of what was appended to `Quads` since the last. No image is the atlas of the sprite shapes.
    void CloseQuads(Texture* image, int order);

private:
    float DistanceOf(Vec3 point) const { return glm::dot(point - Eye, Forward); }

    const Material _defaultMaterial;
    std::array<Vec4, 6> _planes; ///< Of the frustum, facing inwards.
    int _closedQuads = 0;
};

} // namespace QuorvexGames::Engine
