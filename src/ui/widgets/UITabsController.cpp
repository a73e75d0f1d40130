#include "ui/widgets/UITabsController.h"

#include "data/config/ConfigHangarManager.h"
#include "engine/canvas/controls/Button.h"
#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {

void UITabsController::Init() {
    for (int id = 0; id < int(_tabs.size()); ++id) {
        _tabs[id]->Clicked.Subscribe(this, [this, id] { SetTab(id); });
        auto& animator = _tabs[id]->GetObject().RequireComponent<Animator>();
        animator.Speed = ConfigHangarManager::Instance()._tabsSwitchingAnimationSpeed;
        animator.KeepsState = true;
    }
    SetTab(0);
}

void UITabsController::SetTab(int id) {
    for (int i = 0; i < int(_tabs.size()); ++i) {
        _tabs[i]->GetComponent<Animator>()->SetBool("active_b", i == id);
        _contents.at(i)->SetActive(i == id);
    }
    if (std::exchange(_currentId, id) != id)
        TabChanged.Raise(id);
}

} // namespace QuorvexGames::Valdrune
