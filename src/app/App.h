#pragma once

#include "engine/Runtime.h"

namespace QuorvexGames::Valdrune {

/// One run of the game, from the loading scene to the quit. It owns the engine and everything that lives as long;
/// whoever creates it runs the frames of `Runtime::Instance()`.
class App {
public:
    /// Throws, with one line for the player, when the game cannot start.
    explicit App(RuntimeOptions options);
    /// Quits cleanly, writing whatever is pending.
    ~App();

private:
    struct Globals;

    void Start();

    Runtime _runtime;
    std::unique_ptr<Globals> _globals;
};

} // namespace QuorvexGames::Valdrune
