/*
 * Opens an SDL window with an OpenGL ES context and shows the scene in it. The constructor and
 * `Resize` derive the screen and stage sizes from the window's. Each frame goes through `Render`,
 * which makes sure of the context and draws into an off-screen target as large as the stage;
 * `Present`, `DrawFrame` and `Capture` then copy that to the middle of the window or of a picture.
 */
#include "engine/render/Display.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/gpu/RenderTarget.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace QuorvexGames::Engine {

namespace {

constexpr IVec2 SmallestWindow{180, 320};
constexpr Color Margins = Color::Hex(0x0B1020);

IVec2 PortraitWithin(IVec2 window) {
    // Adding 8 rounds the width to the nearest pixel: a 1920x1080 window gives 608x1080. A 180x640
    // one is narrower than 9:16 and is taken whole. The lower limit of 1 keeps a collapsed window
    // from giving an empty size.
    return glm::max(IVec2(std::min(window.x, (window.y * 9 + 8) / 16), window.y), 1);
}

/// As much on either side of the screen, so that it stays in the middle to the pixel.
IVec2 StageWithin(IVec2 window, IVec2 screen) {
    // A 1000x1000 window has a screen 563 wide, which leaves 437 pixels; 436 of them are used, 218
    // a side, so the stage is 999 wide.
    const int widest = std::max(int(float(screen.y) * Display::WidestStage), screen.x);
    return {screen.x + (std::min(window.x, widest) - screen.x) / 2 * 2, screen.y};
}

/// Left to itself SDL falls back on drivers that show nothing, and Wayland complains where it has no runtime folder.
const char* VisibleDrivers() {
    return std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

/// Mesa's driver is unloaded with its last context, and loses the tables it keeps for the process each time.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    // The names are gathered first, so that `dlopen` does not run in the middle of the loader's
    // own walk.
    dl_iterate_phdr(note, &libraries);
    // `RTLD_NOLOAD` loads nothing new, and `RTLD_NODELETE` keeps the library in the process
    // although its handle is dropped.
    for (const std::string& library : libraries)
        if (library.ends_with("_dri.so"))
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

Display::Display(IVec2 windowSize, bool headless)
    : _headless(headless),
      _windowSize(windowSize),
      _screenSize(PortraitWithin(windowSize)),
      _stageSize(StageWithin(windowSize, _screenSize)) {
    if (!headless)
        EnsureContext();
}

Display::~Display() {
    Close();
}

std::uint32_t Display::ContextSerial() {
    const Display* display = TryInstance();
    return display ? display->_serial : 0;
}

void Display::EnsureContext() {
    if (_context)
        return;
    try {
        Open();
    } catch (...) {
        // `Open` can fail with the video system or the window already up. `Close` releases
        // whatever exists, which also matters in the constructor, since a throw there skips the
        // destructor.
        Close();
        throw;
    }
}

void Display::Open() {
    if (_headless) {
        // Overrides the environment, so that a headless run never opens a visible window. The hint
        // is reset once the video system has started.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VisibleDrivers(), SDL_HINT_DEFAULT); // The environment wins.
    }
    _hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (_headless)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!_hasVideo)
        Fail("There is no display to open a window on ({})", SDL_GetError());

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The window only receives the finished screen.
    _window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _windowSize.x, _windowSize.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!_window)
        Fail("Cannot open a window ({})", SDL_GetError());
    SDL_SetWindowMinimumSize(_window, SmallestWindow.x, SmallestWindow.y);
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        Fail("The graphics driver does not offer OpenGL ES 3.0 ({})", SDL_GetError());

    // Needs the context, because the driver is loaded along with it.
    KeepDriverLoaded();
    // Never goes back, so a context opened after a `Close` gets a new number.
    static std::uint32_t contextsMade = 0;
    _serial = ++contextsMade;
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _isSoftware = driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
    Log::Info("Drawing with {}", driver);
    // Waiting for the display's refresh is left out where the processor draws.
    SDL_GL_SetSwapInterval(_isSoftware ? 0 : 1);
    // Triangles are wound so that cross(b - a, c - a) points outwards, which a left-handed view shows clockwise.
    glFrontFace(GL_CW);
}

void Display::Close() {
    // The order matters: the target's graphics objects go while their context still exists, then
    // the context, its window, and the video system last. Each exchange leaves an empty value, so
    // a second call does nothing.
    _screen.reset();
    _serial = 0;
    if (_context)
        SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window)
        SDL_DestroyWindow(std::exchange(_window, nullptr));
    if (std::exchange(_hasVideo, false))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect Display::Stage() {
    const Display& display = Instance();
    const Vec2 screen = display._screenSize, side{float(display.Side()), 0};
    return {-side, screen + side};
}

void Display::Resize(IVec2 windowSize) {
    _windowSize = windowSize;
    const IVec2 screenSize = PortraitWithin(windowSize), stageSize = StageWithin(windowSize, screenSize);
    // A change of the stage alone raises the event too. The target is not remade here; the next
    // `Render` notices the new size.
    const bool isChanged = screenSize != _screenSize || stageSize != _stageSize;
    _screenSize = screenSize;
    _stageSize = stageSize;
    if (isChanged)
        Resized.Raise();
}

Vec2 Display::WindowToScreen(Vec2 point) const {
    // Flips the vertical axis. In a 1920x1080 window the sides are 656 wide, so the top middle
    // (960, 0) becomes (304, 1080).
    return {point.x - float(Margin() + Side()), float(_windowSize.y) - point.y};
}

Vec2 Display::ScreenToWindow(Vec2 point) const {
    return {point.x + float(Margin() + Side()), float(_windowSize.y) - point.y};
}

void Display::SetTitle(const std::string& title) {
    if (_window)
        SDL_SetWindowTitle(_window, title.c_str());
}

void Display::Render(bool inRealTime) {
    EnsureContext();
    Renderer& renderer = Renderer::Instance();
    // A capture keeps the full sample count even on the processor, as it need not keep pace.
    const int samples = _isSoftware && inRealTime ? 1 : renderer.CurrentQuality().Samples;
    if (!_screen || _screen->Size != _stageSize || _screen->Samples != samples)
        _screen = std::make_unique<RenderTarget>(_stageSize, samples);
    renderer.Draw(*_screen);
}

void Display::Present() {
    if (_headless)
        return;
    Render(true);
    // The stage does not cover the whole window, so the rest is cleared first. A scissor left on
    // by the drawing would confine the clear to its rectangle.
    if (_windowSize != _stageSize) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(Margins.R, Margins.G, Margins.B, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _screen->CopyToWindow({Margin(), 0});
    SDL_GL_SwapWindow(_window);
}

void Display::DrawFrame() {
    Render(true);
    _screen->CopyToWindow({Margin(), 0});
    glFinish();
}

Picture Display::Capture() {
    Render(false);
    Picture stage = _screen->Read();
    // Drops whatever alpha the drawing left behind, so the picture is opaque.
    for (Rgba8& pixel : stage.Pixels)
        pixel.A = 255;
    if (_windowSize == _stageSize)
        return stage;
    Picture picture(_windowSize, Rgba8::From(Margins));
    picture.Paste(stage, {Margin(), 0});
    return picture;
}

} // namespace QuorvexGames::Engine
