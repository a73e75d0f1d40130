/*
 * Building blocks for widgets placed in the arena: a scaled canvas, labels and bars to put on it,
 * and flat sprites for the ground.
 */
#include "combat/widgets/WorldCanvas.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {

RectTransform& AddWorldCanvas(GameObject& object) {
    // A label 300 units wide comes out 23.4 world units wide.
    constexpr float WorldUnitsPerCanvasUnit = 0.078f;

    object.AddComponent<Canvas>(CanvasSpace::World).FacesCamera = true;
    object.GetTransform().SetLocalScale(WorldUnitsPerCanvasUnit);
    return RectTransform::Of(object);
}

Label& AddWorldLabel(RectTransform& rect, float size) {
    TextStyle style = Theme::Outlined;
    style.Size = size;
    // Lets long text shrink to 80% of its size, so 30 goes no lower than 24.
    style.MinSize = size * 0.8f;
    // Markup typed into a name is shown as characters and not interpreted.
    style.RichText = false;
    return rect.GetObject().AddComponent<Label>("", style);
}

Image& AddBar(RectTransform& rect, Color color) {
    return rect.GetObject().AddComponent<Image>(Theme::Rounded(7), color);
}

SpriteRenderer& AddGroundSprite(GameObject& parent, SpriteShape shape, Color color, Vec2 size, Vec3 position,
                                float yaw) {
    auto& sprite = parent.CreateChild("Mark").AddComponent<SpriteRenderer>();
    sprite.Shape = shape;
    sprite.Tint = color;
    sprite.Size = size;
    sprite.SortingOrder = -1;
    // The lift is added to the caller's position, which can therefore be given at ground level.
    sprite.GetTransform().SetLocalPosition(position + Axis::Up * 0.35f);
    sprite.GetTransform().SetLocalEuler({90, yaw, 0});
    return sprite;
}

} // namespace QuorvexGames::Valdrune
