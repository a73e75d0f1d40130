/*
 * Drives one mode's card. Setup stores the mode's data, adds a page for each arena and fills in
 * the texts; Refresh then picks the page to open. Page changes come back from the book through
 * IndexChanged, and OnIndexChanged updates the header, the rewards and the state from the arena at
 * that index. Pages are added in the order of _data->Arenas, so one index serves both.
 */
#include "match/selection/GameModePanel.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "match/modes/ConfigGameModes.h"
#include "match/selection/PagesView.h"

namespace QuorvexGames::Valdrune {

using enum GameModeAvailability;

void RewardsPanel::Show(std::span<const MoneyType> types) const {
    for (const auto& [type, view] : _items)
        view->SetActive(std::ranges::count(types, type) > 0);
}

void GameModePanel::OnFirstFrame() {
    _startButton->Clicked.Subscribe(this, &GameModePanel::Start);
    _book->IndexChanged.Subscribe(this, &GameModePanel::OnIndexChanged);
    _swipe->Swiped.Subscribe(this, [this](SwipeDirection direction) {
        // A swipe turns the page only while the mode as a whole is enabled. Left counts as -1, so
        // from page 2 it asks for page 1.
        if (_data->GetStatus() == Enabled)
            _book->ShowPage(_book->Index() + int(direction));
    });
}

void GameModePanel::Setup(GameModeInfo info) {
    _data = std::move(info);
    // A second call would add these pages again and leave the book with more pages than there are
    // arenas.
    for (const auto& arena : _data->Arenas) {
        Image& page = _pageTemplate.Instantiate();
        page.Sprite = arena->Preview();
        _book->AddPage(page.GetRect());
    }
    SetupModeDescription();
    Refresh();
}

void GameModePanel::SetupModeDescription() {
    // Not read from ConfigTeamDeathMatch, where _amountForVictory also defaults to 15: changing
    // one leaves the other as it was.
    constexpr int KillsToWin = 15;
    const GameModeData* mode = ConfigGameModes::Instance().GetData(Mode);
    if (!mode)
        throw std::out_of_range("mode");
    _modeTitle->SetText(Localize(mode->GameModeName));
    _modeDescriptionLabel->SetText(Mode == GameMode::TeamDeathMatch
                                       ? Localize(mode->GameModeDescription, {std::to_string(KillsToWin)})
                                       : Localize(mode->GameModeDescription));
}

void GameModePanel::Refresh() {
    if (!_data)
        return;
    _bookIndexer->Show(_data->GetStatus() == Enabled);
    const std::optional<int> furthest = _data->GetDefaultIndex();
    if (!furthest)
        return RefreshStatus(ComingSoon, {});
    const int index = Mode == GameMode::DeathMatch ? *furthest : 0;
    // Called directly because the book raises IndexChanged only when its index differs. With the
    // book already at 0, ShowPageInstant(0) alone would leave the old status on show.
    OnIndexChanged(index);
    _book->ShowPageInstant(index);
}

void GameModePanel::OnIndexChanged(int index) {
    const ArenaAnnotation& arena = *_data->Arenas.at(index);
    _header->SetText(arena.Header());
    _rewardPanel.Show(arena.Rewards());
    RefreshStatus(arena.Status(), arena.LockedText);
}

void GameModePanel::RefreshStatus(GameModeAvailability status, const std::string& hint) {
    for (const auto& [state, objects] : _tabs)
        for (const Ref<GameObject>& object : objects)
            object->SetActive(state == status);
    // An empty hint keeps the text that is already there.
    if (status == Locked && !hint.empty())
        _lockedText->SetText(hint);
}

void GameModePanel::Start() {
    if (const ArenaAnnotation& arena = *_data->Arenas.at(_book->Index()); arena.Status() == Enabled)
        Started.Raise(Mode, arena.Arena());
}

} // namespace QuorvexGames::Valdrune
