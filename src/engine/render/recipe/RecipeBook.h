#pragma once

#include "engine/base/Log.h"

#include <map>

namespace QuorvexGames::Engine {

/// The recipes of one folder of assets. Each file there is an object of recipes by name.
template <class Recipe>
class RecipeBook {
public:
    /// Reads every file. Throws when one is broken or a name is taken twice.
    explicit RecipeBook(std::string_view folder);

    bool Contains(std::string_view name) const { return _entries.contains(name); }
    /// Both throw when there is none.
    const Recipe& Get(std::string_view name) const { return Require(name).Value; }
    const std::string& FileOf(std::string_view name) const { return Require(name).File; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : _entries)
            names.push_back(name);
        return names;
    }

private:
    struct Entry {
        Recipe Value;
        std::string File;
    };

    const Entry& Require(std::string_view name) const {
        const auto found = _entries.find(name);
        if (found == _entries.end())
            Fail("there is no \"{}\" in {}/", name, _folder);
        return found->second;
    }

    std::string _folder;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace QuorvexGames::Engine
