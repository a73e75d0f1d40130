/*
 * Hooks the merge screen to the match: whenever the merge manager raises OnApply, the player's
 * current robot index is copied into the game's data container.
 */
#include "app/composition/Composition.h"

#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "hangar/merge/MergeManager.h"
#include "match/GameManager.h"

namespace QuorvexGames::Valdrune {

void Composition::BindMergeScreen() {
    MergeManager& merge = MergeManager::Instance();
    merge.Init(*_game);
    merge.OnApply.Subscribe(this, [this] { _game->GameDataContainer->SetRobotIndex(_data->GetPlayerRobotIndex()); });
}

} // namespace QuorvexGames::Valdrune
