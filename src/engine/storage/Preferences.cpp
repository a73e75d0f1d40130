#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Engine {

Preferences::Preferences() {
    try {
        DataFolder::Instance().Load(FileName, [this](std::string_view text) { FromJson(_values, text, FileName); });
    } catch (const std::exception& error) {
        _values.clear();
        Log::Warning("Couldn't load the preferences: {}", error.what());
    }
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
    _state = State::Changed;
}

void Preferences::Delete(std::string_view key) {
    if (Instance()._values.erase(std::string(key)) > 0)
        Instance()._state = State::Changed;
}

void Preferences::DeleteAll() {
    Instance()._values.clear();
    Instance()._state = State::Changed;
}

void Preferences::Flush() {
    Preferences& self = Instance();
    if (self._state == State::Written)
        return;
    try {
        DataFolder::Instance().Replace(FileName, ToJson(self._values, JsonForm::Indented));
        self._state = State::Written;
    } catch (const std::exception& error) {
        self._state = State::WriteFailed;
        Log::Warning("Couldn't save the preferences: {}", error.what());
    }
}

void Preferences::EndFrame() {
    if (_state == State::Changed)
        Flush();
}

} // namespace QuorvexGames::Engine
