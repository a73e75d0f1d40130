#pragma once

#include "engine/base/Single.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvexGames::Engine {

/// Texts by key. A language is a folder of assets/texts/ whose JSON files, each an object of key and text, are merged.
class Localization final : public Single<Localization> {
public:
    static constexpr std::string_view DefaultLanguage = "en";

    /// Throws when a file is broken or two files of a language hold the same key.
    Localization();

    static std::vector<std::string> Languages();
    static const std::string& Language() { return Instance()._language; }
    /// Keys that the language lacks keep the default language's text. Throws when there is no such language.
    static void SetLanguage(std::string_view language);

    static bool Has(std::string_view key) { return Instance()._texts.contains(key); }
    /// An unknown key answers itself, with one warning.
    static std::string Translate(std::string_view key);
    /// Fills the placeholders ("{0}", "{name}") with `values` in the order it first meets them, whatever they are
    /// called. One that is left without a value shows its name.
    static std::string Substitute(std::string_view text, std::span<const std::string> values);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    static Table ReadLanguage(std::string_view language);

    std::string _language{DefaultLanguage};
    Table _texts;
    std::set<std::string, std::less<>> _reported;
};

} // namespace QuorvexGames::Engine
