#pragma once

#include "engine/base/Math.h"
#include "engine/render/gpu/GpuHandle.h"

#include <string>
#include <string_view>
#include <vector>

namespace QuorvexGames::Engine {

/// The program of assets/shaders/NAME.vert and NAME.frag, compiled at its first use. The files leave out the version
/// and precision lines, and give their attributes explicit locations.
class Shader {
public:
    /// Each of `defines` becomes a `#define` in both stages.
    explicit Shader(std::string name, std::vector<std::string> defines = {});

    /// While drawing: makes it current. Throws with the compiler's message when it is broken.
    void Use();

    /// For the current program. A uniform that it does not have is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, Color value);
    void Set(std::string_view uniform, const Mat4& value);

private:
    void Link();
    int Location(std::string_view uniform);

    std::string _name;
    std::vector<std::string> _defines;
    GpuHandle _program{GpuHandle::Kind::Program};
    std::vector<std::pair<std::string, int>> _locations;
};

} // namespace QuorvexGames::Engine
