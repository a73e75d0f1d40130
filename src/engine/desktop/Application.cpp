/*
 * Wraps what the program asks of the process and the machine: version, memory, screen saver,
 * allocator settings and a message for a fatal failure. ShowFailure tries SDL's own message box
 * first. If that fails, it starts video, checks that somebody could see a window, and has
 * ShowOwnBox render the text, open a window and wait for an answer. TuneAllocator and
 * GiveBackFreeMemory belong together: the first makes the heap hold on to freed memory, the second
 * lets go of it on request.
 */
#include "engine/desktop/Application.h"

#include "engine/base/Assets.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace QuorvexGames::Engine::Application {

namespace {

constexpr int WindowWidth = 560; ///< Pixels, as are the lengths below.
constexpr int Margin = 28;
constexpr int ButtonWidth = 140;
constexpr int ButtonHeight = 48;
// Part of the button's height, not added to it: the darker strip covers the lowest 6 of its 48
// rows.
constexpr int ButtonLip = 6;
constexpr SDL_Color Ground{0x22, 0x30, 0x59, 0xFF}, Ink{0xFF, 0xFF, 0xFF, 0xFF}, Call{0xFF, 0xC5, 0x31, 0xFF},
    CallLip{0xC8, 0x8E, 0x12, 0xFF}, CallInk{0x14, 0x1B, 0x34, 0xFF};

// The deleter is a type without state, so the pointer stays as small as a raw one. An empty
// pointer frees nothing, which lets the callers return early after a failed step.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* held) { Free(held); })>;
using Font = Owned<TTF_Font, TTF_CloseFont>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Window = Owned<SDL_Window, SDL_DestroyWindow>;

/// Where nobody can look, there is no box to show, and no failure to name.
bool HasAViewer() {
    // SDL gives null while no video driver is running, and a string_view must not be made from
    // null.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

Font OpenFont(const char* file, int size) {
    const std::string path = Assets::Path(std::string("fonts/") + file).string();
    Font font(TTF_OpenFont(path.c_str(), size));
    if (!font)
        SDL_SetError("%s: %s", path.c_str(), TTF_GetError());
    return font;
}

void Draw(SDL_Window* window, SDL_Surface* text, SDL_Surface* label, const SDL_Rect& button) {
    // Fetched for every drawing, because SDL invalidates a window's surface when the window is
    // resized.
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen)
        return;
    const auto colour = [screen](SDL_Color c) { return SDL_MapRGBA(screen->format, c.r, c.g, c.b, c.a); };
    SDL_FillRect(screen, nullptr, colour(Ground));
    SDL_Rect at{Margin, Margin, text->w, text->h};
    SDL_BlitSurface(text, nullptr, screen, &at);
    const SDL_Rect lip{button.x, button.y + button.h - ButtonLip, button.w, ButtonLip};
    SDL_FillRect(screen, &button, colour(Call));
    SDL_FillRect(screen, &lip, colour(CallLip));
    // Centres the label in the part above the lip: one 22 rows high starts (48 - 6 - 22) / 2 = 10
    // below the button's top.
    at = {button.x + (button.w - label->w) / 2, button.y + (button.h - ButtonLip - label->h) / 2, label->w, label->h};
    SDL_BlitSurface(label, nullptr, screen, &at);
    SDL_UpdateWindowSurface(window);
}

/// The box, drawn by the game itself with its own faces, for a display that has none of the fonts that the system's
/// box needs. False, with SDL's error, when it cannot open.
bool ShowOwnBox(const std::string& title, const std::string& line) {
    if (TTF_Init() != 0)
        return false;
    // Declared before the fonts so that it is destroyed after them, on the early returns too:
    // fonts must be closed before TTF_Quit.
    const struct EndsText {
        ~EndsText() { TTF_Quit(); }
    } endsText;
    const Font body = OpenFont("Inter-SemiBold.otf", 20), heading = OpenFont("LeagueSpartan-Black.otf", 22);
    if (!body || !heading)
        return false;
    // SDL_ttf renders no surface for an empty text, so a space stands in and the box still opens.
    const Surface text(
        TTF_RenderUTF8_Blended_Wrapped(body.get(), line.empty() ? " " : line.c_str(), Ink, WindowWidth - 2 * Margin));
    const Surface label(TTF_RenderUTF8_Blended(heading.get(), "OK", CallInk));
    if (!text || !label)
        return false;
    // Text 100 high gives 28 + 100 + 28 + 48 + 28 = 232. The button is placed from the bottom
    // edge, so it stays inside the window when the cap of 900 applies.
    const int height = std::min(Margin + text->h + Margin + ButtonHeight + Margin, 900);
    const SDL_Rect button{(WindowWidth - ButtonWidth) / 2, height - Margin - ButtonHeight, ButtonWidth, ButtonHeight};
    const Window window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth,
                                         height, SDL_WINDOW_SHOWN | SDL_WINDOW_ALWAYS_ON_TOP));
    if (!window)
        return false;
    Draw(window.get(), text.get(), label.get(), button);
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        // Has a meaning just for mouse button events; the condition below checks the type before
        // it uses the point.
        const SDL_Point point{event.button.x, event.button.y};
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) ||
            (event.type == SDL_KEYDOWN &&
             (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_ESCAPE ||
              event.key.keysym.sym == SDLK_KP_ENTER || event.key.keysym.sym == SDLK_SPACE)) ||
            (event.type == SDL_MOUSEBUTTONUP && SDL_PointInRect(&point, &button)))
            break;
        // The window may have been uncovered or resized, so its content is drawn again.
        if (event.type == SDL_WINDOWEVENT)
            Draw(window.get(), text.get(), label.get(), button);
    }
    return true;
}

} // namespace

std::string Version() {
    return VALDRUNE_VERSION;
}

int SystemMemoryMegabytes() {
    return SDL_GetSystemRAM();
}

void SetScreenMaySleep(bool maySleep) {
    maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void ShowFailure(const std::string& title, const std::string& line) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr) == 0)
        return;
    // The system's box on X needs the server's own fonts, which a display may lack.
    const std::string boxError = SDL_GetError();
    // The box's error was copied first, because later SDL calls may overwrite it. SDL counts the
    // starts of a subsystem, so the quit at the end undoes just this one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    if (HasAViewer()) {
        fmt::print(stderr, "The message box could not be shown ({}), so the game draws its own.\n", boxError);
        if (!ShowOwnBox(title, line))
            fmt::print(stderr, "That could not be shown either: {}\n", SDL_GetError());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void TuneAllocator() {
    constexpr int Megabyte = 1 << 20;
    // Freed memory at the top of the heap stays with the process up to 1024 megabytes, and the
    // heap grows with 64 to spare. Blocks under 32 megabytes come from the heap, not from mappings
    // of their own that would go back to the system when freed.
    mallopt(M_TRIM_THRESHOLD, 1024 * Megabyte);
    mallopt(M_TOP_PAD, 64 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
}

void GiveBackFreeMemory() {
    // The zero asks for no spare room to be kept at the top of the heap.
    malloc_trim(0);
}

} // namespace QuorvexGames::Engine::Application
