#include "combat/widgets/WorldCanvas.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/effects/SpriteRenderer.h"

namespace QuorvexGames::Valdrune {

RectTransform& AddWorldCanvas(GameObject& object) {
    constexpr float WorldUnitsPerCanvasUnit = 0.078f;

    object.AddComponent<Canvas>(CanvasSpace::World).FacesCamera = true;
    object.GetTransform().SetLocalScale(WorldUnitsPerCanvasUnit);
    return RectTransform::Of(object);
}

Label& AddWorldLabel(RectTransform& rect, float size) {
    const TextStyle style{.Face = Font::Bold,
                          .Size = size,
                          .MinSize = size * 0.8f,
                          .RichText = false,
                          .Outline = 4,
                          .OutlineColor = WidgetInk};
    return rect.GetObject().AddComponent<Label>("", style);
}

Image& AddBar(RectTransform& rect, Color color) {
    const Sprite bar =
        Sprite::FromSvg(R"(<rect width="16" height="16" rx="6" fill="#fff"/>)", {16, 16}, Insets::All(6));
    return rect.GetObject().AddComponent<Image>(bar, color);
}

SpriteRenderer& AddGroundSprite(GameObject& parent, SpriteShape shape, Color color, Vec2 size, Vec3 position,
                                float yaw) {
    auto& sprite = parent.CreateChild("Mark").AddComponent<SpriteRenderer>();
    sprite.Shape = shape;
    sprite.Tint = color;
    sprite.Size = size;
    sprite.SortingOrder = -1;
    sprite.GetTransform().SetLocalPosition(position + Axis::Up * 0.35f);
    sprite.GetTransform().SetLocalEuler({90, yaw, 0});
    return sprite;
}

} // namespace QuorvexGames::Valdrune
