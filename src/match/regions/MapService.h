#pragma once

#include "core/services/IService.h"
#include "match/regions/MapIntroduceView.h"
#include "match/regions/MergeDeskViewModel.h"

namespace QuorvexGames::Valdrune {

class ConfigNavigationTabs;
class DataManager;
class GameManager;
class MapData;
class MergeManager;
class UIManager;

/// Takes the player through the regions, one for every so many deathmatches, and dresses the menus to match.
class MapService final : public IService {
public:
    const RegionsConfig& Regions;
    Event<> OnNewMapUnlocked;

    MapService(MapIntroduceViewModel introduceViewModel, MergeDeskViewModel deskViewModel, MergeManager& merge,
               DataManager& data, GameManager& game, UIManager& ui, const RegionsConfig& regions,
               const ConfigNavigationTabs& navigationTabs);

    void Initialize() override;

    int GetCurrentMapLevel() const;
    const MapData& PlayerStats() const { return *_mapData; }

    /// Counts a deathmatch.
    void UpdateMapData();
    void SwitchMapByLevel(int level);
    /// Presents the region that the last match has unlocked, if any; once.
    void TryShowMapIntroduce();

private:
    bool CanPromote() const;
    void DressMergeScreen() const;
    void SetupNewMap();
    void CloseMapIntroduceWindow();

    MapIntroduceViewModel _introduceViewModel;
    MergeDeskViewModel _deskViewModel;
    Ref<MergeManager> _merge;
    Ref<GameManager> _game;
    Ref<UIManager> _ui;
    const ConfigNavigationTabs& _navigationTabs;
    Ref<MapData> _mapData;
    bool _isNewMapIntroduce = false;
};

} // namespace QuorvexGames::Valdrune
