#include "app/composition/Composition.h"

#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "hangar/merge/MergeManager.h"
#include "match/GameManager.h"

namespace QuorvexGames::Valdrune {

void Composition::BindMergeScreen() {
    MergeManager& merge = MergeManager::Instance();
    merge.OnApply.Subscribe(this, [this] { _game->GameDataContainer->SetRobotIndex(_data->GetPlayerRobotIndex()); });
    merge.Init(*_game);
}

} // namespace QuorvexGames::Valdrune
