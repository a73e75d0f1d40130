/*
 * Gathers the graphics that canvases show, has the painter turn them into triangles in batches,
 * and sends those to OpenGL. The constructor hooks this to two events of the renderer: DrawWorld
 * uses the camera's matrix, DrawScreen a flat projection. Both fill the same painter and end in
 * Flush, which empties it for the next pass. After a screen pass without new pictures, Rehearse
 * paints the roots given to PaintAhead and drops their triangles.
 */
#include "engine/canvas/draw/CanvasRenderer.h"

#include "engine/base/Profiler.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace QuorvexGames::Engine {

namespace {

// A canvas that faces the camera takes the camera's rotation in place of its own, and keeps its
// position and scale.
Mat4 PlaneOf(const Canvas& canvas, const Camera& camera) {
    const Transform& transform = canvas.GetTransform();
    if (!canvas.FacesCamera)
        return transform.LocalToWorld();
    return glm::translate(Mat4(1), transform.Position()) *
           glm::scale(glm::mat4_cast(camera.GetTransform().Rotation()), transform.Scale());
}

} // namespace

CanvasRenderer::CanvasRenderer() {
    Renderer::Instance().DrawingCamera.Subscribe(this, &CanvasRenderer::DrawWorld);
    Renderer::Instance().DrawingOverlay.Subscribe(this, &CanvasRenderer::DrawScreen);
    Renderer::Instance().IsCovered = [] {
        const std::vector<ShownGraphic> shown = Canvases::Instance().Shown(false);
        return !shown.empty() && shown.front().CoversScreen();
    };
}

CanvasRenderer::~CanvasRenderer() {
    Renderer::Instance().IsCovered = nullptr;
}

void CanvasRenderer::DrawWorld(const Camera& camera) {
    PROFILE_SCOPE("CanvasRenderer.DrawWorld");
    std::vector<ShownGraphic> shown = Canvases::Instance().Shown(true);
    std::erase_if(shown, [&](const ShownGraphic& item) {
        return !Layers::Contains(camera.CullingMask, item.Root->GetObject().Layer());
    });
    const Vec3 forward = camera.GetTransform().Forward();
    // Sorts by order first, then from far to near: a canvas 10 units ahead has the key -10 and
    // comes before one at 4. Graphics with equal keys, such as those of one canvas, must keep
    // their sequence, hence the stable sort.
    std::ranges::stable_sort(shown, {}, [forward](const ShownGraphic& item) {
        return std::pair(item.SortingOrder, -glm::dot(item.Root->GetTransform().Position(), forward));
    });
    for (const ShownGraphic& item : shown)
        _painter.Paint(item, PlaneOf(*item.Root, camera));
    Flush(camera.ViewProjection());
}

void CanvasRenderer::DrawScreen() {
    PROFILE_SCOPE("CanvasRenderer.DrawScreen");
    // Must come before painting. When the pictures have started afresh, everything in `_ahead` has
    // to be painted again.
    if (_painter.Pictures.Tidy())
        _aheadDone = 0;
    for (const ShownGraphic& item : Canvases::Instance().Shown(false))
        _painter.Paint(item, Mat4(1));
    const Rect stage = Display::Stage();
    Flush(glm::ortho(stage.Min.x, stage.Max.x, stage.Min.y, stage.Max.y));
    // The exchange stands first so that the count is reset in every frame, even when nothing is
    // left to rehearse. It includes the pictures made for world canvases.
    if (std::exchange(_painter.NewPictures, 0) == 0 && _aheadDone < _ahead.size())
        Rehearse();
}

void CanvasRenderer::PaintAhead(GameObject& root) {
    _ahead.emplace_back(&root);
}

void CanvasRenderer::Rehearse() {
    constexpr std::chrono::milliseconds Budget{4};
    const auto start = std::chrono::steady_clock::now();
    _painter.Rehearses = true;
    while (_aheadDone < _ahead.size()) {
        if (!_ahead[_aheadDone]) {
            _ahead.erase(_ahead.begin() + std::ptrdiff_t(_aheadDone));
            continue;
        }
        const std::vector<ShownGraphic> needed = Canvases::Instance().AsIfShown(*_ahead[_aheadDone]);
        // Serves as a loop that can stop early. The clock is read after painting, so one slow
        // graphic can overrun the budget, but every call gets something done. A root that was cut
        // short is not counted and starts again later.
        const auto stop = std::ranges::find_if(needed, [&](const ShownGraphic& item) {
            _painter.Paint(item, Mat4(1));
            return std::chrono::steady_clock::now() - start > Budget;
        });
        if (stop != needed.end())
            break;
        ++_aheadDone;
    }
    _painter.Rehearses = false;
    // Pictures made here must not make the next frame look like one that painted something new.
    _painter.NewPictures = 0;
    _painter.Vertices.clear();
    _painter.Batches.clear();
}

void CanvasRenderer::Flush(const Mat4& projection) {
    using Vertex = CanvasPainter::Vertex;
    if (_painter.Vertices.empty())
        return;

    _buffer.Ensure();
    const bool isNew = _array.Ensure();
    glBindVertexArray(_array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_painter.Vertices.size() * sizeof(Vertex)), _painter.Vertices.data(),
                 GL_STREAM_DRAW);
    // The vertex array remembers this layout together with the buffer bound above, so once is
    // enough. Later uploads replace the data under the same buffer id.
    if (isNew) {
        const auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(index);
            // Types other than float are normalized: a tint byte of 255 reaches the shader as 1.
            glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, GL_FLOAT, offsetof(Vertex, Position));
        attribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    }

    _shader.Use();
    _shader.Set("projection", projection);
    for (const CanvasPainter::Batch& batch : _painter.Batches) {
        _painter.Pictures.Page(batch.Page).Bind();
        (batch.IsDepthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
        glDrawArrays(GL_TRIANGLES, batch.First, batch.Count);
        Renderer::Instance().Stats.Count(batch.Count / 3);
    }
    glBindVertexArray(0);
    _painter.Vertices.clear();
    _painter.Batches.clear();
}

} // namespace QuorvexGames::Engine
