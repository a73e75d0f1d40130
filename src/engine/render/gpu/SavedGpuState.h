#pragma once

#include "engine/Forward.h"

#include <array>

namespace QuorvexGames::Engine {

/// Puts back, when it ends, the bindings and switches that a scene pass changes: for drawing a picture in the middle of
/// somebody else's drawing.
class SavedGpuState {
public:
    SavedGpuState();
    ~SavedGpuState();
    SavedGpuState(const SavedGpuState&) = delete;
    SavedGpuState& operator=(const SavedGpuState&) = delete;

private:
    int _framebuffer = 0, _program = 0, _vertexArray = 0, _buffer = 0, _activeUnit = 0, _depthWrite = 0;
    std::array<int, 2> _textures{};
    std::array<int, 4> _viewport{}, _scissor{};
    std::array<bool, 4> _switches{};
};

} // namespace QuorvexGames::Engine
