#pragma once

#include "engine/base/Object.h"
#include "engine/base/Single.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace QuorvexGames::Engine {

/// Small values by key, each a whole number or a text; a key that holds the other kind reads as missing. They live in
/// one file of the data folder, which is staged with each commit of the folder that follows a change. In the file, a
/// value of any other kind, or a number that does not fit, reads as missing for its key alone.
class Preferences final : public Object, public Single<Preferences> {
public:
    static constexpr std::string_view FileName = "preferences.json";

    Preferences();
    ~Preferences() override { Flush(); }

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value) { Instance().Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Instance().Set(key, std::move(value)); }
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Stages the file for the folder's next commit if it is behind.
    static void Flush();

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    /// Gives the keys that the file held with values of another kind their values in its last good copy, if any.
    void TakeLastGood(std::span<const std::string> keys);
    template <class T>
    const T* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> _values;
    bool _isBehind = false; ///< Changed since it was last staged.
};

} // namespace QuorvexGames::Engine
