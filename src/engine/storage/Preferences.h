#pragma once

#include "engine/base/Object.h"
#include "engine/base/Single.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace QuorvexGames::Engine {

/// Small values by key, each a whole number or a text. They live in one file of the data folder, which is staged with
/// each commit of the folder that follows a change. In the file, a value of any other kind, or a number that does not
/// fit, reads as missing for its key alone, or as the key's value in the last good copy where that has one.
///
/// A key that holds another kind than the one it was declared with (`Expect`), or else is read as, takes its value in
/// the last good copy as that was at the start, where that one is of the right kind. Without one, a declared key is
/// dropped with a warning, and so reads as missing; an undeclared one keeps its value and answers the fallback, with
/// one warning.
class Preferences final : public Object, public Single<Preferences> {
public:
    static constexpr std::string_view FileName = "preferences.json";

    enum class Kind {
        Int,
        Text,
        Amount, ///< A text that spells a whole number of any size.
    };

    Preferences();
    ~Preferences() override { Flush(); }

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value) { Instance().Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Instance().Set(key, std::move(value)); }
    static void Delete(std::string_view key);
    static void DeleteAll();
    /// Declares the kind that the key holds, which settles a value of another kind at once.
    static void Expect(std::string_view key, Kind kind);

    /// Stages the file for the folder's next commit if it is behind.
    static void Flush();

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    /// Gives the keys that the file held with values of another kind their values in its last good copy, if any.
    void TakeLastGood(std::span<const std::string> keys);
    /// Makes the key's value one of that kind, or none, as the class says.
    void Settle(std::string_view key, Kind kind, bool isDeclared);
    template <class T>
    const T* Find(std::string_view key, Kind kind);

    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, Value, std::less<>> _lastGood; ///< As the copy was at the start.
    std::map<std::string, Kind, std::less<>> _kinds;     ///< Declared.
    std::set<std::string, std::less<>> _reported;        ///< Undeclared keys read as a kind they do not hold.
    bool _isBehind = false;                              ///< Changed since it was last staged.
};

} // namespace QuorvexGames::Engine
