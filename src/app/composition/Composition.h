#pragma once

#include "core/services/ServicesProcessor.h"

namespace QuorvexGames::Valdrune {

class AchievementIntroducePanel;
class AchievementsIntroducer;
class AchievementsLedger;
class AchievementsViewModel;
class DataManager;
class GameManager;
class IDependancyContainer;
class MasterConfig;
class NavigationService;
class UIManager;

namespace Shops {
class BoostersShopController;
class PaymentService;
class ShopController;
} // namespace Shops

/// Builds every feature's services and connects them, on its first frame: that is, after the scene managers have had
/// theirs. It sits on the game manager's object, and owns all that it builds until the game ends.
class Composition final : public Component {
public:
    ~Composition() override;

    bool IsInitialized() const { return _isInitialized; }

private:
    /// What the achievements' service is made of; it comes later itself, since it listens to the boosters.
    struct AchievementParts {
        AchievementsLedger& Ledger;
        AchievementsViewModel& ViewModel;
        AchievementsIntroducer& Introducer;
    };

    void OnFirstFrame() override { Run(Start()); }
    Task<> Start();
    void SetupServices(const IDependancyContainer& container);

    // The steps, in their order; each finds the services of those before it through `ServicesProcessor::Get`.
    void CreatePaymentService();
    void TrackUnlockedModes();
    void CreatePools();
    void CreateRobotFactory();
    void TrackAbandonedMatches();
    void BindGems();
    void BindBattlePass();
    void BindSettings();
    void BindOffers();
    void BindAnnouncers();
    void BindRateUs();
    AchievementParts CreateAchievementParts();
    void BindHangar();
    void BindShopModule();
    void BindBoosters();
    void BindAchievements(const AchievementParts& parts);
    void KeepBannersClear(AchievementIntroducePanel& banner) const;
    void BindNavigation();
    void BindMergeScreen();
    void BindLeaderboard();
    void BindAnalytics();
    void BindTalentsModule();
    void InitializeServicesAfterBasicTutorial();

    void ConnectShopsToTabs(NavigationService& navigation);
    /// Whether popups that offer themselves have to wait.
    bool IsTutorialActive() const;

    /// Things are destroyed in the reverse of the order they were given in.
    template <class T>
    T& Own(std::unique_ptr<T> thing) {
        return *static_cast<T*>(_owned.emplace_back(std::move(thing)).get());
    }

    template <class T, class... Args>
    T& Create(Args&&... args) {
        return Own(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Creates a service and registers it, which initialises it.
    template <class Service, class... Args>
    Service& Register(Args&&... args) {
        Service& service = Create<Service>(std::forward<Args>(args)...);
        ServicesProcessor::Instance().RegisterService(service);
        return service;
    }

    // What nearly every step needs.
    DataManager* _data = nullptr;
    const MasterConfig* _config = nullptr;
    GameManager* _game = nullptr;
    UIManager* _ui = nullptr;

    // What later steps need and is no service.
    Shops::PaymentService* _payment = nullptr;
    Shops::ShopController* _shop = nullptr;
    Shops::BoostersShopController* _boostersShop = nullptr;

    std::vector<std::shared_ptr<void>> _owned;
    bool _isInitialized = false;
};

} // namespace QuorvexGames::Valdrune
