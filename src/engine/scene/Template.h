#pragma once

#include "engine/base/Single.h"
#include "engine/scene/Component.h"

#include <map>

namespace QuorvexGames::Engine {

/// Fills an empty object with components and children, and wires their references.
using Builder = std::function<void(GameObject& root)>;

/// Builds a new object under `parent`. Creation hooks wait until `build` returns (inside another builder: until the
/// outermost does), and run before this call returns. When `build` throws, the half-built object is destroyed.
GameObject& Instantiate(std::string name, const Builder& build, Transform* parent = nullptr);

/// The builders that configuration files may name.
class Templates final : public Single<Templates> {
public:
    /// Throws when the name is taken.
    void Add(std::string name, Builder build);
    bool Contains(std::string_view name) const { return _builders.contains(name); }
    /// Throws when there is none.
    const Builder& Get(std::string_view name) const;

private:
    std::map<std::string, Builder, std::less<>> _builders;
};

/// A recipe for objects whose root carries a `T` (or, by default, for plain objects). In a file it is the name of one
/// of the `Templates`, or "" for none.
template <class T = GameObject>
struct Template {
    std::string Name;
    Builder Build;

    static Template Named(std::string_view name) { return {std::string(name), Templates::Instance().Get(name)}; }

    explicit operator bool() const { return bool(Build); }

    T& Instantiate(Transform* parent = nullptr) const {
        GameObject& root = Engine::Instantiate(Name, Build, parent);
        if constexpr (std::is_same_v<T, GameObject>)
            return root;
        else
            return root.RequireComponent<T>();
    }
};

} // namespace QuorvexGames::Engine
