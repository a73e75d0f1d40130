#pragma once

#include "engine/Forward.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The read-only files that come with the game. Names are relative to assets/, such as "icons/cash.svg".
namespace QuorvexGames::Engine::Assets {

/// share/valdrune beside the program's bin folder, unless the runtime was given another.
std::filesystem::path Root();
std::filesystem::path Path(std::string_view name);
bool Exists(std::string_view name);
/// The file's bytes. Throws, naming the file, when it cannot be read.
std::string Read(std::string_view name);
/// The sorted names, without folder and extension, of the files in `folder` that end in `extension` (".json").
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace QuorvexGames::Engine::Assets
