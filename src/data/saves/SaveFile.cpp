#include "data/saves/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/storage/DataFolder.h"

namespace QuorvexGames::Valdrune {

bool SaveFiles::Load(const std::string& name, Archive::Slot record) {
    PROFILE_SCOPE("SaveFile.Load");
    bool isRead = false;
    try {
        DataFolder::Instance().Load(name, [&](std::string_view text) {
            if (text.empty())
                return Log::Info("{} is empty", name);
            Archive::Read(text, name, Reading::Save, record);
            isRead = true;
        });
    } catch (const std::exception& error) {
        Log::Info("Couldn't load data:\n{}", error.what());
    }
    return isRead;
}

bool SaveFiles::Save(const std::string& name, Archive::Slot record) {
    PROFILE_SCOPE("SaveFile.Save");
    DataFolder& folder = DataFolder::Instance();
    try {
        folder.Replace(name, Archive::Write(JsonForm::Compact, record));
        return true;
    } catch (const std::exception& error) {
        Log::Info("Couldn't Save data at _path={}:\n{}", folder.PathOf(name).string(), error.what());
        return false;
    }
}

void SaveFiles::LogUnchanged(const std::string& name) {
    Log::Info("No changes at _path={}", DataFolder::Instance().PathOf(name).string());
}

} // namespace QuorvexGames::Valdrune
