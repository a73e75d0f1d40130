#pragma once

#include "engine/base/Single.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace QuorvexGames::Engine {

/// Small values by key, each a whole number or a text; a key that holds the other kind reads as missing. They live in
/// one file of the data folder, which is written at the end of a frame that changed one, and when the game is
/// suspended.
class Preferences final : public Single<Preferences> {
public:
    static constexpr std::string_view FileName = "preferences.json";

    Preferences();
    ~Preferences() { Flush(); }

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value) { Instance().Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Instance().Set(key, std::move(value)); }
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Writes the file if it is behind. A failure is logged, and tried again here or after the next change.
    static void Flush();

private:
    friend class Runtime;
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;
    void EndFrame();

    enum class State { Written, Changed, WriteFailed };

    std::map<std::string, Value, std::less<>> _values;
    State _state = State::Written;
};

} // namespace QuorvexGames::Engine
