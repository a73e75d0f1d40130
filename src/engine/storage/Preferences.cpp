#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Engine {

namespace {

/// A value as the file holds it: one that `Preferences` cannot hold is left out, and so reads as missing.
struct StoredPreference {
    std::optional<std::variant<int, std::string>> Value;

    void Serialize(Archive& archive) {
        if (archive.Peek() == Archive::Kind::Text) {
            Engine::Serialize(archive, Value.emplace().emplace<std::string>());
        } else if (archive.Peek() == Archive::Kind::Integer) {
            try {
                int number = 0;
                Engine::Serialize(archive, number);
                Value = number;
            } catch (const RecordError& error) {
                Log::Warning("A preference is passed over: {}", error.what());
            }
        } else {
            Log::Warning("A preference is passed over: {}: not a whole number or a text", archive.Location());
        }
    }
};

} // namespace

Preferences::Preferences() {
    DataFolder& folder = DataFolder::Instance();
    try {
        folder.Load(FileName, [this](std::string_view text) {
            std::map<std::string, StoredPreference> stored;
            FromJson(stored, text, FileName);
            _values.clear();
            for (auto& [key, value] : stored)
                if (value.Value)
                    _values.emplace(key, std::move(*value.Value));
        });
    } catch (const std::exception& error) {
        _values.clear();
        Log::Warning("Couldn't load the preferences: {}", error.what());
    }
    folder.Staging.Subscribe(this, [] { Flush(); });
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::Has(std::string_view key) {
    return Instance()._values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Instance().Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Instance().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    _isBehind = true;
}

void Preferences::Delete(std::string_view key) {
    if (Instance()._values.erase(std::string(key)) > 0)
        Instance()._isBehind = true;
}

void Preferences::DeleteAll() {
    Instance()._values.clear();
    Instance()._isBehind = true;
}

void Preferences::Flush() {
    Preferences& self = Instance();
    if (std::exchange(self._isBehind, false))
        DataFolder::Instance().Replace(FileName, ToJson(self._values, JsonForm::Indented));
}

} // namespace QuorvexGames::Engine
