#include "engine/desktop/Application.h"

#include <SDL.h>
#include <malloc.h>

namespace QuorvexGames::Engine::Application {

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
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}

void TuneAllocator() {
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 1024 * Megabyte);
    mallopt(M_TOP_PAD, 64 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
}

void GiveBackFreeMemory() {
    malloc_trim(0);
}

} // namespace QuorvexGames::Engine::Application
