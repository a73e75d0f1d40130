/*
 * Finds the game's files below one root folder, worked out anew on each call, and reads them
 * whole. Read throws on failure, while Exists answers false and List nothing for a folder that
 * cannot be opened.
 */
#include "engine/base/Assets.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"

#include <fstream>

namespace QuorvexGames::Engine {

namespace fs = std::filesystem;

fs::path Assets::Root() {
    if (const Runtime* runtime = Runtime::TryInstance(); runtime && !runtime->Options.AssetFolder.empty())
        return runtime->Options.AssetFolder;
    // A program at /usr/bin/game gives /usr/share/valdrune, whatever the working folder is.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/valdrune";
}

fs::path Assets::Path(std::string_view name) {
    // An absolute `name` would replace the root altogether.
    return Root() / name;
}

bool Assets::Exists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(Path(name), error);
}

std::string Assets::Read(std::string_view name) {
    const fs::path path = Path(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // On an error the size is a huge number, which must not be allocated.
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size())))
        Fail("Cannot read the asset {}", path.string());
    return bytes;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Path(folder), error))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().stem());
    // Folders are listed in no particular order.
    std::ranges::sort(names);
    return names;
}

} // namespace QuorvexGames::Engine
