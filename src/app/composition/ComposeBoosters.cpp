#include "app/composition/Composition.h"

#include "boosters/BoosterManager.h"
#include "boosters/BoostersContainer.h"
#include "boosters/tutorial/BoostersTutorial.h"
#include "boosters/views/BoostersContainerView.h"
#include "match/GameManager.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "shop/BoostersShopController.h"
#include "shop/ShopController.h"

namespace QuorvexGames::Valdrune {

void Composition::BindBoosters() {
    auto& container = Create<Shops::BoostersContainer>(*_boostersShop, *_shop, _ui->GetView<BoostersContainerView>(),
                                                       _ui->GetView<BoostersInGameplayView>());
    _boostersShop->CountNewBoosters = [&container] { return container.CheckForNewBoosters(); };
    for (Event<>* shown : {&_boostersShop->Opened, &_boostersShop->TabSwitched}) {
        shown->Subscribe(&container, &Shops::BoostersContainer::ClearBoosterInfo);
        shown->Subscribe(&container, &Shops::BoostersContainer::UpdateViewStatus);
    }
    _game->OnEquipmentReportDue.Subscribe(&BoosterManager::Instance(), &BoosterManager::SendBoostersEvent);

    BattlePassManager& pass = BattlePassManager::Instance();
    Boosters::BoostersTutorial& tutorial = pass.GetBoostersTutorial();
    tutorial.Init(container);
    pass.BoostersTutorialDue.Subscribe(&tutorial, &Boosters::BoostersTutorial::Enter);
}

} // namespace QuorvexGames::Valdrune
