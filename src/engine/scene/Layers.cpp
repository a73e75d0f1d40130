/*
 * Keeps the layer names in the scene's table and turns names back into indices and masks.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace QuorvexGames::Engine {

void Layers::SetName(int layer, std::string name) {
    Scene::Instance().LayerNames.at(layer) = std::move(name);
}

int Layers::Named(std::string_view name) {
    const auto& names = Scene::Instance().LayerNames;
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold an empty name, so an empty request would otherwise match the first of
    // them.
    if (name.empty() || found == names.end())
        Fail("There is no layer \"{}\"", name);
    return int(found - names.begin());
}

// With the names the scene starts with, "Default" and "UI" give 1 | 32 = 33.
LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names)
        mask |= Bit(Named(name));
    return mask;
}

} // namespace QuorvexGames::Engine
