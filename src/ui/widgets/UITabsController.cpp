/*
 * Switches between contents by a strip of buttons, where a button and its content share an index
 * in two parallel lists. Tabs have to be added before Init, which subscribes to the buttons
 * present at that moment.
 */
#include "ui/widgets/UITabsController.h"

#include "data/config/ConfigHangarManager.h"
#include "engine/tween/Animator.h"
#include "ui/theme/ThemedButton.h"

namespace QuorvexGames::Valdrune {

void UITabsController::Add(ThemedButton& tab, GameObject& content) {
    Transform& transform = tab.GetTransform();
    // The active tab grows from 0.9 to full size; the inactive pose is the end of the same curve,
    // so it rests at 1.
    const auto pop = [&transform](float t) { transform.SetLocalScale(Lerp(0.9f, 1.0f, Evaluate(Ease::OutBack, t))); };
    tab.GetObject()
        .AddComponent<Animator>()
        .AddState("Inactive", {.Pose = [pop](float) { pop(1); }})
        .AddState("Active", {.Length = 0.25f, .Pose = pop})
        .OnBool("active_b", true, "Active")
        .OnBool("active_b", false, "Inactive");
    _tabs.emplace_back(tab);
    _contents.emplace_back(content);
}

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
        _tabs[i]->SetSelected(i == id);
        _contents.at(i)->SetActive(i == id);
    }
    // Selecting the current tab again reapplies its state but raises nothing. The initial id of -1
    // lets Init's first selection through.
    if (std::exchange(_currentId, id) != id)
        TabChanged.Raise(id);
}

} // namespace QuorvexGames::Valdrune
