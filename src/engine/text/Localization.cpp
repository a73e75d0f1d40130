/*
 * Holds the texts of the current language and answers look-ups by key. A language is a folder of
 * JSON files merged into one table; the default language fills the keys that another one lacks.
 * `Translate` finds a text, and `Substitute` puts values into its placeholders.
 */
#include "engine/text/Localization.h"

#include "engine/base/Log.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Engine {

Localization::Localization() : _texts(ReadLanguage(DefaultLanguage)) {}

Localization::Table Localization::ReadLanguage(std::string_view language) {
    Table texts;
    const std::string folder = fmt::format("texts/{}", language);
    for (const std::string& name : Assets::List(folder, ".json")) {
        const std::string file = fmt::format("{}/{}.json", folder, name);
        auto added = LoadRecord<Table>(file);
        // `merge` moves only keys that are not there yet, so whatever stays in `added` is a
        // duplicate.
        texts.merge(added);
        if (!added.empty())
            Fail("{}: {}: another file has this key too", file, added.begin()->first);
    }
    return texts;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("texts")))
        if (entry.is_directory())
            languages.push_back(entry.path().filename());
    // A directory is listed in no particular order.
    std::ranges::sort(languages);
    return languages;
}

void Localization::SetLanguage(std::string_view language) {
    if (std::ranges::count(Languages(), language) == 0)
        Fail("there is no language \"{}\"", language);
    // Both tables are read before the instance changes, so an exception while loading leaves the
    // old language in place. The chosen language goes first, because `merge` keeps existing
    // entries.
    Table texts = ReadLanguage(language);
    texts.merge(ReadLanguage(DefaultLanguage));
    Instance()._texts = std::move(texts);
    Instance()._language = language;
}

std::string Localization::Translate(std::string_view key) {
    Localization& self = Instance();
    if (const auto found = self._texts.find(key); found != self._texts.end())
        return found->second;
    // A missing key is reported once, however often it is asked for.
    if (!key.empty() && self._reported.emplace(key).second)
        Log::Warning("No translation for \"{}\"", key);
    return std::string(key);
}

std::string Localization::Substitute(std::string_view text, std::span<const std::string> values) {
    std::string result;
    std::vector<std::string_view> names;
    for (;;) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        // An unclosed brace, or none, ends the work with the rest copied as it is.
        if (close == std::string_view::npos)
            return result.append(text);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        // Values go by the order in which names first appear: "{a} {b} {a}" with "x" and "y" gives
        // "x y x". A name without a value stands for itself, without braces.
        const std::size_t index = std::ranges::find(names, name) - names.begin();
        if (index == names.size())
            names.push_back(name);
        result.append(text.substr(0, open)).append(index < values.size() ? std::string_view(values[index]) : name);
        text.remove_prefix(close + 1);
    }
}

} // namespace QuorvexGames::Engine
