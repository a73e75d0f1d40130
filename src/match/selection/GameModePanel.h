#pragma once

#include "engine/canvas/Forward.h"
#include "match/arenas/GameModeInfo.h"

namespace QuorvexGames::Valdrune {

class PagesView;
class PaginationView;
class SwipeInput;

/// The currencies that an arena pays.
struct RewardsPanel {
    struct RewardPreview {
        MoneyType _type;
        Ref<GameObject> _view;
    };

    std::vector<RewardPreview> _items;

    void Show(std::span<const MoneyType> types) const;
};

/// One mode's card in the selection window: a book of its arenas, and the button that starts the open one.
class GameModePanel final : public Component {
public:
    const GameMode Mode;
    /// Never for an arena that is locked.
    Event<GameMode, const Template<Arena>&> Started;

    explicit GameModePanel(GameMode mode) : Mode(mode) {}

    static GameModePanel& Build(GameObject& root, GameMode mode, Color color);

    /// Once.
    void Setup(GameModeInfo info);
    /// Goes back to the arena that the player is most likely to want, and shows how things now stand.
    void Refresh();

private:
    /// What shows in one state only.
    struct GameModeTab {
        GameModeAvailability _state;
        std::vector<Ref<GameObject>> _objects;
    };

    void OnFirstFrame() override;
    void SetupModeDescription();
    void OnIndexChanged(int index);
    void RefreshStatus(GameModeAvailability status, const std::string& hint);
    void Start();

    Ref<Label> _header, _lockedText, _modeTitle, _modeDescriptionLabel;
    RewardsPanel _rewardPanel;
    std::vector<GameModeTab> _tabs;
    Template<Image> _pageTemplate;
    Ref<PagesView> _book;
    Ref<PaginationView> _bookIndexer;
    Ref<SwipeInput> _swipe;
    Ref<Button> _startButton;
    std::optional<GameModeInfo> _data;
};

} // namespace QuorvexGames::Valdrune
