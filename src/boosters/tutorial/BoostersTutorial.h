#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "data/GameEnums.h"
#include "ui/tutorial/TutorialElements.h"

namespace QuorvexGames::Valdrune {
class BoosterItemView;
namespace Shops {
class BoostersContainer;
}
} // namespace QuorvexGames::Valdrune

namespace QuorvexGames::Valdrune::Boosters {

using BoostersTutorialElements = TutorialContainer<BoostersTutorialStep>;

/// Leads from the first booster reward to a battle with it equipped, once. Until then the booster slots and the ways
/// to the shop stay hidden. Each step waits for its outcome rather than for a tap, so none can be missed.
class BoostersTutorial final : public MyBehaviour, public ITutorialState {
public:
    Event<> Entered;

    /// On the window manager's object, with its arrow and its marks on the two buttons.
    static BoostersTutorial& Build(UIManager& ui, Button& shopCloseButton, Button& battleButton);

    /// A run that was cut short after the booster had been equipped counts as complete.
    void Init(Shops::BoostersContainer& container);

    bool IsActive() const override { return _isActive; }
    /// Does nothing while it runs.
    void Enter() override;

private:
    void OnApplicationPause(bool isPaused) override;

    Task<> RunAsync();
    Task<> OpenBoostersTabAsync();
    Task<> EquipBoosterAsync(Ref<BoosterItemView> card);
    Task<> LeaveWindowAsync(Ref<TutorialButton> element);
    Task<> StartBattleAsync(Ref<TutorialButton> element);
    void Complete();

    /// The first card with boosters; null when the player has none.
    BoosterItemView* FindTargetCard() const;
    void ShowGatedControls(bool areShown);

    Ref<Shops::BoostersContainer> _boostersContainer;
    bool _isActive = false;
    bool _needToCheckAppQuit = false;
};

} // namespace QuorvexGames::Valdrune::Boosters
