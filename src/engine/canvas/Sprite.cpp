/*
 * Makes sprites out of paint functions that run later, once a pixel size is known. SVG elements
 * and models each get such a function, while a plain icon carries only its name. ToTexture fetches
 * the art from the sprite library and wraps its painter in a texture.
 */
#include "engine/canvas/Sprite.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/canvas/draw/SpriteLibrary.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/model/ModelPicture.h"

namespace QuorvexGames::Engine {

Sprite::Sprite(std::string name, SpriteArt art)
    : Name(std::move(name)), Art(std::make_shared<const SpriteArt>(std::move(art))) {}

Sprite Sprite::FromSvg(const std::string& elements, Vec2 size, Insets border, float maxResolution) {
    // Captures copies, because painting happens after this call has returned. Art of 64 by 32
    // units painted at 128 by 64 pixels is scaled by 2 both ways.
    const auto paint = [elements, size](IVec2 pixels) {
        const Vec2 scale = Vec2(pixels) / size;
        return PaintSvg(fmt::format(R"svg(<svg width="{}" height="{}"><g transform="scale({},{})">{}</g></svg>)svg",
                                    pixels.x, pixels.y, scale.x, scale.y, elements),
                        pixels);
    };
    const std::size_t hash = std::hash<std::string>()(elements);
    return {fmt::format("svg:{:x}:{}x{}:{}", hash, size.x, size.y, border.Left), {size, border, maxResolution, paint}};
}

Sprite Sprite::FromModels(std::string name, const ModelPicture& picture) {
    const auto paint = [picture](IVec2 pixels) {
        // Only the size is changed, on a copy, so the captured picture serves for any later
        // resolution.
        ModelPicture sized = picture;
        sized.Size = pixels;
        return sized.Render();
    };
    return {std::move(name), {picture.Size, {}, 1, paint}};
}

Sprite Sprite::FromModel(const std::string& model) {
    return FromModels("model:" + model, ModelPicture::Of(model, {512, 512}));
}

std::shared_ptr<Texture> Sprite::ToTexture(int height) const {
    const SpriteArt& art = SpriteLibrary::Instance().Get(*this);
    // Art of 64 by 32 at a height of 128 becomes 256 wide. Very narrow art still gets one pixel.
    const IVec2 size(std::max(1, RoundToInt(float(height) * art.Size.x / art.Size.y)), height);
    return std::make_shared<Texture>(
        size, [paint = art.Paint, size] { return paint(size); }, Texture::Sampling::Mipmapped);
}

Sprite Sprite::Named(std::string_view name) {
    // Model names skip the icon check; FromModel puts the prefix back, so the sprite keeps the
    // name it was asked for.
    if (constexpr std::string_view Prefix = "model:"; name.starts_with(Prefix))
        return FromModel(std::string(name.substr(Prefix.size())));
    if (!Assets::Exists(IconFile(std::string(name))))
        Fail("there is no icon \"{}\"", name);
    return std::string(name);
}

} // namespace QuorvexGames::Engine
