/*
 * Builds scene objects by running a builder on a freshly created root, and keeps the builders that
 * can be looked up by name.
 */
#include "engine/scene/Template.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace QuorvexGames::Engine {

GameObject& Instantiate(std::string name, const Builder& build, Transform* parent) {
    if (!build)
        Fail("The template \"{}\" is empty", name);
    GameObject* root = nullptr;
    Scene::Instance().Construct([&] {
        root = parent ? &parent->GetObject().CreateChild(std::move(name)) : &GameObject::Create(std::move(name));
        build(*root);
    });
    return *root;
}

void Templates::Add(std::string name, Builder build) {
    // The name is copied here, not moved, since the message below still needs it.
    if (!_builders.emplace(name, std::move(build)).second)
        Fail("There are two templates \"{}\"", name);
}

const Builder& Templates::Get(std::string_view name) const {
    const auto found = _builders.find(name);
    if (found == _builders.end())
        Fail("There is no template \"{}\"", name);
    // The reference points into the map, where adding further templates leaves it valid.
    return found->second;
}

} // namespace QuorvexGames::Engine
