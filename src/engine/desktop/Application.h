#pragma once

#include "engine/Forward.h"

#include <string>

/// The process and the machine it runs on.
namespace QuorvexGames::Engine::Application {

std::string Version();
int SystemMemoryMegabytes();

void SetScreenMaySleep(bool maySleep);

/// A window with the line and an OK button, for a failure that ends the program before its own window opens. Where the
/// system's box cannot show, the game draws one with its own faces, and says why on stderr. Without a display it
/// shows nothing, quietly.
void ShowFailure(const std::string& title, const std::string& line);

/// For the start of `main`. The software renderer frees and takes back large blocks in every frame, which is more
/// than twice as slow when the allocator hands them to the system in between.
void TuneAllocator();
/// Hands the allocator's free pages back to the system, for a moment when much has just been freed, such as the end of
/// a match. Takes some milliseconds.
void GiveBackFreeMemory();

} // namespace QuorvexGames::Engine::Application
