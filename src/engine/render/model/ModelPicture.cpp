/*
 * Draws models off screen into a `Picture`. `Render` gathers the shown nodes as pieces, has
 * `FitView` place a camera and shape a lens around them, draws them at a multiple of the size and
 * scales the result down. The models are held by pointer, so they must live until the picture, or
 * a texture made from it, has been rendered.
 */
#include "engine/render/model/ModelPicture.h"

#include "engine/render/Display.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/gpu/SavedGpuState.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/model/Model.h"
#include "engine/render/pass/ScenePass.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace QuorvexGames::Engine {

namespace {

// For each side, so 256 pixels are drawn as 512. `Render` ends with a single `Halved`, which this
// must match.
constexpr int Oversampling = 2;
constexpr int ShadowMapSize = 1024;
constexpr float DistanceInSizes = 2; ///< Far enough for a mild perspective.

struct Piece {
    const Model::Node* Node;
    Mat4 Pose;
    const Material* Finish;
};

// A piece's finish may stay null, which `DrawList::AddMesh` takes for the default material.
std::vector<Piece> PiecesOf(std::span<const ModelPicture::Subject> subjects) {
    std::vector<Piece> pieces;
    for (const auto& [model, pose, finish, revealed] : subjects)
        for (const Model::Node& node : model->Nodes)
            if (node.Shape && model->IsShown(node, revealed))
                pieces.push_back({&node, pose * model->RestPose(node), (node.Finish ? node.Finish : finish).get()});
    return pieces;
}

Viewpoint FitView(const ModelPicture& picture, std::span<const Piece> pieces) {
    Bounds box = NoBounds;
    for (const Piece& piece : pieces)
        box = Union(box, Transformed(piece.Node->Shape->Box, piece.Pose));
    // With a diagonal of 4 the eye is 8 from the centre and the lens takes in depths of 4 to 12.
    // The box stays within 6 to 10, which keeps z above 0 in the division below.
    const float size = glm::length(box.Size()), distance = DistanceInSizes * size;
    const Quat rotation = FromEuler(picture.ViewEuler);
    const Mat4 view = glm::inverse(Placement(box.Center() - rotation * Axis::Forward * distance, rotation));

    // What the models cover of a plane one unit in front of the eye.
    Bounds covered = NoBounds;
    for (const Piece& piece : pieces) {
        const Mat4 toView = view * piece.Pose;
        for (const MeshVertex& vertex : piece.Node->Shape->Vertices) {
            const Vec3 point = toView * Vec4(vertex.Position, 1);
            covered = Union(covered, point / point.z);
        }
    }
    // The tighter side decides. In a square picture, 1 by 0.5 units covered give an extent of
    // about 1.09 both ways at a zoom of 0.92.
    const Vec2 shape = picture.Size, perPixel = Vec2(covered.Size()) / shape;
    const Vec2 extent = shape * (std::max(perPixel.x, perPixel.y) / picture.Zoom);
    // The shift comes after the projection, which centres the image without turning the camera.
    const Mat4 lens =
        Placement({-2.0f * Vec2(covered.Center()) / extent, 0}) *
        glm::perspective(2 * std::atan(extent.y / 2), shape.x / shape.y, distance - size, distance + size);
    Lighting light = picture.Light;
    light.SunEuler.y += picture.ViewEuler.y;
    return {.View = view,
            .Projection = lens,
            .Pixels = {{}, shape * float(Oversampling)},
            .Background = picture.Background,
            .Light = light,
            .ShadowDistance = 2 * size,
            .ShadowMapSize = ShadowMapSize};
}

} // namespace

ModelPicture ModelPicture::Of(std::string_view model, IVec2 size) {
    return {.Subjects{{&Model::Named(model)}}, .Size = size};
}

Picture ModelPicture::Render() const {
    const std::vector<Piece> pieces = PiecesOf(Subjects);
    if (pieces.empty())
        return Picture(Size, Rgba8::Premultiplied(Background));

    Display::Instance().EnsureContext();
    const SavedGpuState saved;
    ScenePass& pass = Renderer::Instance().StillPass();
    DrawList& list = pass.Begin(FitView(*this, pieces));
    for (const Piece& piece : pieces)
        list.AddMesh(*piece.Node->Shape, piece.Pose, piece.Finish, {}, piece.Node->CastsShadow, 0);
    RenderTarget target(Size * Oversampling);
    Renderer::Statistics uncounted;
    pass.Draw(target, uncounted);
    return target.Read().Halved();
}

// The texture keeps its own copy of the picture, so this one may go before the first drawing.
TexturePtr ModelPicture::ToTexture() const {
    return std::make_shared<Texture>(
        Size, [picture = *this] { return picture.Render(); }, Texture::Sampling::Mipmapped);
}

} // namespace QuorvexGames::Engine
