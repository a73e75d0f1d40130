#pragma once

#include "engine/base/Event.h"
#include "engine/base/Single.h"
#include "engine/render/Picture.h"

struct SDL_Window;

namespace QuorvexGames::Engine {

class RenderTarget;

/// The window and its graphics context. The "screen" is the portrait picture within the window: all of it when the
/// window is 9:16 or narrower, else a centred strip of 9:16. Screen points are pixels from its lower left corner.
/// A wider window is drawn as the "stage": the screen with as much again at its sides as the window has, up to
/// `WidestStage`, and dark beyond. Only cameras and graphics that reach the sides draw there.
class Display final : public Single<Display> {
public:
    static constexpr float WidestStage = 16.0f / 9; ///< Width by height.

    /// Raised when the screen's size has changed.
    Event<> Resized;

    /// Opens the window, and throws when there is no display. A headless one opens nothing until a frame is drawn.
    Display(IVec2 windowSize, bool headless);
    ~Display();

    static IVec2 ScreenSize() { return Instance()._screenSize; }
    /// In screen points: the screen itself unless the window is wider.
    static Rect Stage();
    IVec2 WindowSize() const { return _windowSize; }
    /// Follows the window's new size; a headless display simply takes it.
    void Resize(IVec2 windowSize);
    /// From pixels counted from the window's top left corner, as its events give them.
    Vec2 WindowToScreen(Vec2 point) const;
    Vec2 ScreenToWindow(Vec2 point) const;
    void SetTitle(const std::string& title);

    /// Draws the scene as it stands and shows it. Nothing when headless.
    void Present();
    /// Draws the scene as it stands and waits until that is done, without showing it.
    void DrawFrame();
    /// Draws the scene as it stands and answers the window's picture.
    Picture Capture();
    void SaveScreenshot(const std::filesystem::path& file) { Capture().SavePng(file); }

    /// Creates the context unless it exists; for drawing outside a frame.
    void EnsureContext();
    /// Differs for every context of the process; 0 while there is none.
    static std::uint32_t ContextSerial();

private:
    void Open();
    void Close();
    /// A frame in real time does without multisampling where the processor draws.
    void Render(bool inRealTime);
    /// From the stage's left edge to the screen's.
    int Side() const { return (_stageSize.x - _screenSize.x) / 2; }
    /// From the window's left edge to the stage's.
    int Margin() const { return (_windowSize.x - _stageSize.x) / 2; }

    const bool _headless;
    IVec2 _windowSize, _screenSize, _stageSize;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::uint32_t _serial = 0;
    bool _hasVideo = false;
    bool _isSoftware = false; ///< The context draws on the processor.
    std::unique_ptr<RenderTarget> _screen;
};

} // namespace QuorvexGames::Engine
