#include "data/saves/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/storage/DataFolder.h"

namespace QuorvexGames::Valdrune {

bool SaveFiles::Load(const std::string& name, const std::function<Archive::Slot()>& fresh) {
    PROFILE_SCOPE("SaveFile.Load");
    try {
        return DataFolder::Instance().Load(name, [&](std::string_view text) {
            // The game never writes an empty record: this one was cut, and its last good copy is wanted.
            if (text.empty())
                Fail("{} is empty", name);
            Archive::Read(text, name, Reading::Save, fresh());
        });
    } catch (const DataFolderError& error) {
        // No broken file: it stands as it is, and the folder saves nothing more in this run, so that the record that
        // starts anew in its place is never written over it.
        Log::Warning("{} is not loaded, and nothing more is saved: {}", name, error.what());
        return false;
    } catch (const std::exception& error) {
        Log::Info("Couldn't load data:\n{}", error.what());
        return false;
    }
}

bool SaveFiles::Save(const std::string& name, Archive::Slot record) {
    PROFILE_SCOPE("SaveFile.Save");
    DataFolder::Instance().Replace(name, Archive::Write(JsonForm::Compact, record));
    return true;
}

void SaveFiles::LogUnchanged(const std::string& name) {
    Log::Info("No changes at _path={}", DataFolder::Instance().PathOf(name).string());
}

} // namespace QuorvexGames::Valdrune
