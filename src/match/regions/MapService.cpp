/*
 * Moves the player from region to region as matches are counted. UpdateMapData adds a match, may
 * raise the saved level by one and notes that there is a region to present; TryShowMapIntroduce
 * later uses up that note and opens the popup. The merge screen's look, the popup and the reported
 * event all follow the saved level.
 */
#include "match/regions/MapService.h"

#include "combat/PoolsService.h"
#include "data/DataManagerFiles.h"
#include "engine/base/Log.h"
#include "hangar/backdrop/MergeMenuView.h"
#include "hangar/merge/MergeManager.h"
#include "match/GameManager.h"
#include "match/regions/MapData.h"
#include "match/regions/RegionsConfig.h"
#include "ui/navigation/ConfigNavigationTabs.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

MapService::MapService(MapIntroduceViewModel introduceViewModel, MergeDeskViewModel deskViewModel, MergeManager& merge,
                       DataManager& data, GameManager& game, UIManager& ui, const RegionsConfig& regions,
                       const ConfigNavigationTabs& navigationTabs)
    : Regions(regions),
      _introduceViewModel(introduceViewModel),
      _deskViewModel(deskViewModel),
      _merge(merge),
      _game(game),
      _ui(ui),
      _navigationTabs(navigationTabs),
      _mapData(data.Register<MapData>("map_data")) {
    // A saved level that no region has would stop every start.
    _mapData->SetCurrentRegion(std::clamp(_mapData->CurrentRegion(), 1, Regions.GetNumberOfMaps()));
}

// Dresses the screen for the saved region without raising OnNewMapUnlocked, since nothing is
// unlocked at this point.
void MapService::Initialize() {
    _introduceViewModel.Initialize(_navigationTabs._overlappingWindowsLayerOrder);
    _introduceViewModel.AddListenerToContinueButton(this, [this] { CloseMapIntroduceWindow(); });
    DressMergeScreen();
}

void MapService::DressMergeScreen() const {
    _deskViewModel.SetViewColors(GetCurrentMapLevel());
    _merge->_container->Init(Regions.GetRegion(GetCurrentMapLevel())._mergeMenuMap);
}

int MapService::GetCurrentMapLevel() const {
    return _mapData->CurrentRegion();
}

void MapService::UpdateMapData() {
    if (_mapData->GamesPlayed() < std::numeric_limits<int>::max())
        _mapData->SetGamesPlayed(_mapData->GamesPlayed() + 1);
    // Tested after the count, so the match just played is included. With a _maxGames of 10, a
    // total of 9 stays and 10 promotes, by one level per call.
    _isNewMapIntroduce = CanPromote();
    if (_isNewMapIntroduce)
        SwitchMapByLevel(GetCurrentMapLevel() + 1);
    Log::Info("A new map is unlocked: {}", _isNewMapIntroduce);
}

bool MapService::CanPromote() const {
    const int level = GetCurrentMapLevel();
    return _mapData->GamesPlayed() >= Regions.GetRegion(level)._maxGames && level < Regions.GetNumberOfMaps();
}

// The level must have a region, since dressing the screen throws on any other. It is stored first
// because SetupNewMap reads it back.
void MapService::SwitchMapByLevel(int level) {
    _mapData->SetCurrentRegion(level);
    SetupNewMap();
}

void MapService::SetupNewMap() {
    DressMergeScreen();
    _game->PoolsService->RobotFootprintParticlesPool->Clear();
    // Raised last, so that listeners find the new level stored and the screen dressed.
    OnNewMapUnlocked.Raise();
}

void MapService::TryShowMapIntroduce() {
    // Reading the flag clears it, so a second call before the next unlock does nothing.
    if (!std::exchange(_isNewMapIntroduce, false))
        return;
    _introduceViewModel.SetMapIntroduceView(GetCurrentMapLevel());
    _ui->ToggleWindow(WindowType::MapIntroduce, true);
    GameManager::SendMapIntroduceEvent(GetCurrentMapLevel());
}

void MapService::CloseMapIntroduceWindow() {
    _ui->ActivateOnlyWindow(WindowType::MergeScreen);
}

} // namespace QuorvexGames::Valdrune
