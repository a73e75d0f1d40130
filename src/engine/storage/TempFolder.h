#pragma once

#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>

namespace QuorvexGames::Engine {

/// A fresh folder, removed with all it holds: the data folder of a tool or a test.
class TempFolder {
public:
    const std::filesystem::path Path = Make();

    TempFolder() = default;
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(Path, error);
    }

private:
    static std::string Make() {
        std::string name = std::filesystem::temp_directory_path() / "valdrune-XXXXXX";
        if (!mkdtemp(name.data()))
            Fail("Cannot create {}", name);
        return name;
    }
};

} // namespace QuorvexGames::Engine
