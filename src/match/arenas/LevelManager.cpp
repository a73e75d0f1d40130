#include "match/arenas/LevelManager.h"

#include "data/DataManagerFiles.h"
#include "engine/base/Log.h"
#include "match/arenas/Arena.h"
#include "match/arenas/MapData.h"

namespace QuorvexGames::Valdrune {

namespace {

/// It holds its own arena, so one that is placed meanwhile is never touched.
Task<> TakeApart(Ref<GameObject> arena) {
    Log::Info("Cleanup");
    co_await NextFrame();
    while (!arena->GetTransform().Children().empty()) {
        arena->GetTransform().Children().front()->GetObject().Destroy();
        co_await NextFrame();
    }
    arena->Destroy();
}

} // namespace

void LevelManager::OnFirstFrame() {
    _mapData = DataManager::Instance().Register<MapData>("map_data");
}

int LevelManager::CurrentMapLevel() const {
    return _mapData->CurrentRegion();
}

void LevelManager::SetupArena(const Template<Valdrune::Arena>& arena) {
    if (Arena) {
        Arena->GetObject().SetActive(false);
        Arena->GetObject().Destroy();
    }
    Arena = arena.Instantiate();
}

void LevelManager::CleanUpArena() {
    if (!Arena)
        return;
    GameObject& root = std::exchange(Arena, nullptr)->GetObject();
    root.SetActive(false);
    root.Run(TakeApart(root));
}

} // namespace QuorvexGames::Valdrune
