#pragma once

#include "core/behaviours/SceneSingleton.h"

namespace QuorvexGames::Valdrune {

class ConfigSkin;
struct StringList;

/// Keeps which skins the player owns, which of those have not been worn yet, and the ads watched for others.
class SkinManager final : public SceneSingleton<SkinManager> {
public:
    Event<> OnSkinUnlock;

    void UnlockSkin(const ConfigSkin* configSkin);
    /// The saved half of `UnlockSkin`, for a caller that raises the event itself.
    void AddToCollection(const ConfigSkin& skin);
    void MarkAsSeen(const ConfigSkin& skin);

    /// Both hold ids, one for each time that a skin was unlocked.
    std::vector<std::string> UnlockedSkins() const;
    std::vector<std::string> NewSkins() const;

    int AdsWatchedFor(const ConfigSkin& skin) const;
    void CountAdFor(const ConfigSkin& skin, int placeInList);

    static StringList GetDefaultSkinSave();
    static StringList GetDefaultNewSkinsSave();

private:
    void OnCreated() override;
};

} // namespace QuorvexGames::Valdrune
