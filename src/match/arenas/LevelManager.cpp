/*
 * Places a match's arena, clears it away afterwards and passes level questions on to the
 * MapService it owns. That service is built on the first frame, so the level methods, and GetData
 * for DeathMatch, must not be called before then. An arena leaves in one of two ways: SetupArena
 * destroys it to make room for the next, while CleanUpArena hands it to a coroutine.
 */
#include "match/arenas/LevelManager.h"

#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "engine/base/Log.h"
#include "engine/storage/EnumNames.h"
#include "hangar/merge/MergeManager.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/arenas/GameModeInfo.h"
#include "match/regions/MapService.h"
#include "match/regions/RegionsConfig.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

/// It holds its own arena, so one that is placed meanwhile is never touched.
Task<> TakeApart(Ref<GameObject> arena) {
    Log::Info("Cleanup");
    co_await NextFrame();
    // One child goes per frame, which spreads the work. The list is read anew after each wait.
    while (!arena->GetTransform().Children().empty()) {
        arena->GetTransform().Children().front()->GetObject().Destroy();
        co_await NextFrame();
    }
    arena->Destroy();
}

} // namespace

LevelManager::LevelManager() = default;

// Defined here because unique_ptr can only delete a complete type, and the header merely declares
// MapService.
LevelManager::~LevelManager() = default;

void LevelManager::OnFirstFrame() {
    const MasterConfig& config = ConfigManager::Master();
    const RegionsConfig& regions = *config._mapsRotationConfig;
    UIManager& ui = UIManager::Instance();
    MergeManager& merge = MergeManager::Instance();
    MapService = std::make_unique<Valdrune::MapService>(
        MapIntroduceViewModel(ui.GetView<MapIntroduceView>(), regions), MergeDeskViewModel(*merge.Desk, regions), merge,
        DataManager::Instance(), GameManager::Instance(), ui, regions, *config._configNavigationTabs);
    MapService->Initialize();
    // Before the composition, so that this popup is offered before all others.
    ui.ReturnedHome.Subscribe(MapService.get(), &Valdrune::MapService::TryShowMapIntroduce);
}

GameModeInfo LevelManager::GetData(GameMode mode) const {
    if (mode == GameMode::DeathMatch)
        return DMInfo(MapService->PlayerStats(), MapService->Regions._regions);
    for (const Asset<ArenasConfig>& config : ConfigManager::Master()._arenaConfigs)
        if (config->_gameMode == mode)
            return TeamMatchInfo(DataManager::Instance(), config->_arenas, mode);
    Fail("There are no arenas for {}", EnumName(mode));
}

int LevelManager::CurrentMapLevel() const {
    return MapService->GetCurrentMapLevel();
}

void LevelManager::SwitchMapByLevel(int level) {
    // Levels count from 1: with three maps, 3 passes while 0 and 4 are ignored.
    if (level >= 1 && level <= MapService->Regions.GetNumberOfMaps())
        MapService->SwitchMapByLevel(level);
}

void LevelManager::UpdateMapData() {
    MapService->UpdateMapData();
}

void LevelManager::SetupArena(const Template<Valdrune::Arena>& arena) {
    if (Arena) {
        // Hidden before the new arena is made, so that the old ArenaSky gives back the scene's
        // light before the next one swaps in its own.
        Arena->GetObject().SetActive(false);
        Arena->GetObject().Destroy();
    }
    Arena = arena.Instantiate();
    Arena->CheckMarkers();
}

void LevelManager::CleanUpArena() {
    if (!Arena || ConfigManager::Master()._configLevelManager->_useExistingLocation)
        return;
    // Emptied before the coroutine starts, so that a SetupArena in the next frames doesn't find
    // the arena that is being taken apart.
    GameObject& root = std::exchange(Arena, nullptr)->GetObject();
    root.SetActive(false);
    root.Run(TakeApart(root));
}

} // namespace QuorvexGames::Valdrune
