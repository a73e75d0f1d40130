/*
 * Keeps the skin collection in saved files with no copy in memory: a query reads its file, and a
 * change reads the list, alters it and writes it back whole. Where no save exists, the unlocked
 * ids start with the default skin, and the new ids and ad counts start empty. UnlockSkin raises
 * its event only after AddToCollection has written the lists.
 */
#include "hangar/skins/SkinManager.h"

#include "data/DataManagerFiles.h"
#include "engine/base/Log.h"
#include "hangar/skins/ConfigSkin.h"

namespace QuorvexGames::Valdrune {

namespace {

std::vector<SkinsForRewardData> ReadAdProgress() {
    return DataManager::Instance().Read(SkinsForRewardFile).value_or(std::vector<SkinsForRewardData>());
}

} // namespace

void SkinManager::OnCreated() {
    const ConfigSkinManager& catalogue = ConfigSkinManager::Instance();
    DataManager::Instance().DefaultSkinID = catalogue._defaultSkin->_skinId;
    // Both orders of a pair are compared, so two skins that share an id are reported twice.
    for (const auto& skin : catalogue._skinConfigs)
        for (const auto& other : catalogue._skinConfigs)
            if (&skin != &other && skin->_skinId == other->_skinId)
                Log::Error("Two skins have identical ID, fix this.");
}

StringList SkinManager::GetDefaultSkinSave() {
    return {{ConfigSkinManager::Instance()._defaultSkin->_skinId}};
}

StringList SkinManager::GetDefaultNewSkinsSave() {
    return {};
}

std::vector<std::string> SkinManager::UnlockedSkins() const {
    return DataManager::Instance().Read(UnlockedSkinsSave).value_or(GetDefaultSkinSave()).Data;
}

std::vector<std::string> SkinManager::NewSkins() const {
    return DataManager::Instance().Read(NewSkinsSave).value_or(GetDefaultNewSkinsSave()).Data;
}

void SkinManager::UnlockSkin(const ConfigSkin* configSkin) {
    if (!configSkin)
        return Log::Error("No skin config assigned");
    AddToCollection(*configSkin);
    DataManager::Instance().LastUnlockedHangarContentType = HangarContentType::Skin;
    OnSkinUnlock.Raise();
}

void SkinManager::AddToCollection(const ConfigSkin& skin) {
    const auto append = [&skin](ModuleFile<StringList> file, std::vector<std::string> ids) {
        ids.push_back(skin._skinId);
        DataManager::Instance().Write(file, {std::move(ids)});
    };
    // UnlockedSkins falls back to the default skin, so the first write keeps it: with no save,
    // unlocking "a" stores the default id and then "a".
    append(UnlockedSkinsSave, UnlockedSkins());
    // The default skin is told by its address, so the argument must be the catalogue's own object
    // and not a copy.
    if (&skin != &*ConfigSkinManager::Instance()._defaultSkin)
        append(NewSkinsSave, NewSkins());
}

void SkinManager::MarkAsSeen(const ConfigSkin& skin) {
    std::vector<std::string> ids = NewSkins();
    // Takes out all copies, as an id is added once per unlock.
    std::erase(ids, skin._skinId);
    DataManager::Instance().Write(NewSkinsSave, {std::move(ids)});
}

int SkinManager::AdsWatchedFor(const ConfigSkin& skin) const {
    const auto records = ReadAdProgress();
    const auto found = std::ranges::find(records, skin._hashName, &SkinsForRewardData::HashName);
    return found == records.end() ? 0 : found->CurrentAdAmount;
}

void SkinManager::CountAdFor(const ConfigSkin& skin, int placeInList) {
    auto records = ReadAdProgress();
    const auto found = std::ranges::find(records, skin._hashName, &SkinsForRewardData::HashName);
    if (found == records.end()) {
        // The first ad makes the record, with the target copied from the config as it stands now.
        records.push_back({.HashName = skin._hashName, .CurrentAdAmount = 1, .TargetAdAmount = skin._targetAdsAmount});
    } else {
        ++found->CurrentAdAmount;
        found->SiblingIndex = placeInList;
    }
    DataManager::Instance().Write(SkinsForRewardFile, records);
}

} // namespace QuorvexGames::Valdrune
