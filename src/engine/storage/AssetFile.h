#pragma once

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace QuorvexGames::Engine {

/// The path of an asset file with "{}" in place of its name, as a template argument.
template <std::size_t Size>
struct AssetPattern {
    char Text[Size];

    constexpr AssetPattern(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
};

/// A field that names a file under assets/, which has to exist when the field is read: an `AssetFile<"arenas/{}.json">`
/// holds "meadow".
template <AssetPattern Pattern>
struct AssetFile {
    std::string Name;

    static AssetFile Named(std::string_view name) {
        AssetFile file{std::string(name)};
        if (!Assets::Exists(file.Path()))
            Fail("there is no {}", file.Path());
        return file;
    }

    std::string Path() const { return fmt::format(fmt::runtime(Pattern.Text), Name); }
    explicit operator bool() const { return !Name.empty(); }
    operator std::string_view() const { return Name; }
    bool operator==(const AssetFile&) const = default;
};

} // namespace QuorvexGames::Engine
