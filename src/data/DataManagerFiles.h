/*
 * Holds the template bodies behind typed records and module files.
 */
#pragma once

#include "data/DataManager.h"
#include "data/saves/Autosave.h"
#include "data/saves/SaveFile.h"
#include "engine/storage/DataFolder.h"

namespace QuorvexGames::Valdrune {

template <class T>
T& DataManager::Register(std::string_view key) {
    // Checked before the save file object is made, so a duplicate type never opens a second one on
    // the same record.
    RefuseDuplicate(typeid(T));
    auto provider = std::make_unique<Autosave<T>>(std::make_unique<SaveFile<T>>(key));
    // Taken before the move empties `provider`. The record stays at its address when the vector
    // grows, since only the owning pointer moves.
    T& record = provider->Data();
    _providers.push_back({typeid(T), std::move(provider), &record});
    return record;
}

template <class T>
std::optional<T> DataManager::Read(ModuleFile<T> file) const {
    T value{};
    // The callback resets the value each time it is called, so nothing from an earlier attempt is
    // left in it.
    if (!SaveFiles::Load(file.Name, [&value] {
            value = T{};
            return SlotOf(value);
        }))
        return std::nullopt;
    return value;
}

template <class T>
void DataManager::Write(ModuleFile<T> file, const std::type_identity_t<T>& value) {
    DataFolder::Instance().Replace(file.Name, ToJson(value, file.IsCompact ? JsonForm::Compact : JsonForm::Indented));
}

} // namespace QuorvexGames::Valdrune
