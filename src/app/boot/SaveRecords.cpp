#include "app/boot/SaveRecords.h"

#include "boosters/inventory/BoostersCache.h"
#include "boosters/inventory/SlotsSave.h"
#include "data/DataManagerFiles.h"
#include "shop/products/ProductHistory.h"
#include "talents/TalentsDataContainer.h"
#include "ui/navigation/NavigationDataModel.h"
#include "ui/tutorial/TutorialDataContainer.h"

namespace QuorvexGames::Valdrune {

void RegisterSaveRecords(DataManager& data) {
    data.Register<BoostersCache>("boosters_data");
    data.Register<SlotsSave>("booster_slots");
    data.Register<Shops::ProductHistoryContainer>("products_history_data");
    data.Register<Shops::StoreDataContainer>("store_data");
    data.Register<Talents::TalentsDataContainer>("talents_data");
    data.Register<NavigationDataModel>("navigation_data");
    data.Register<TutorialDataContainer>("tutorial_data");
}

} // namespace QuorvexGames::Valdrune
