/*
 * Brings the player through the tutorials and the matches. `PlayTutorial` follows the merge
 * tutorial and then the scripted battle, and returns at once when neither is on. `StartMatch`
 * picks a mode and an arena from the matches in `Story`, and `FinishMatch` fights the match and
 * adds it there, which moves the turn on to another mode.
 */
#include "drive/player/PlainPlayer.h"

#include "combat/player/Player.h"
#include "combat/robot/Robot.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "drive/Glance.h"
#include "engine/scene/Scene.h"
#include "engine/storage/EnumNames.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/tutorial/TutorialManager.h"
#include "match/GameManager.h"
#include "match/modes/GameModeController.h"

namespace QuorvexGames::Drive {

using namespace Valdrune;

namespace {

// The order decides between modes that have waited equally long, as in the first match of all.
constexpr GameMode Modes[] = {GameMode::DeathMatch, GameMode::TeamDeathMatch, GameMode::ResourceBrawl};

std::string StartButton(GameMode mode) {
    return fmt::format("{}/Foot/Start", EnumName(mode));
}

} // namespace

void PlainPlayer::PlayTutorial() {
    const auto battle = [] { return Scene::Instance().FindFirst<TutorialManager>(); };
    Repeat("the end of the merge tutorial", [&] {
        // A `TutorialManager` in the scene means that the scripted battle has begun; the loop
        // below then takes over.
        if (battle() || MergeManager::Instance().TutorialStep() == 0)
            return false;
        if (const auto hand = Glance().Hand())
            Touch(*hand);
        else if (!TidyDesk())
            _driver.Wait(Moment);
        return true;
    });
    Repeat("the end of the scripted battle", [&] {
        if (!battle())
            return false;
        // The manager is looked up afresh at each step, as it is gone from the scene once the
        // battle ends.
        _driver.SteerTowards(battle()->Goal().Position());
        _driver.Wait(0.1f);
        return true;
    });
    // Steering holds the joystick until it is let go, and the menus that follow need a free
    // finger.
    _driver.ReleaseJoystick();
}

// The open mode that has waited longest for its turn: a new one at once.
void PlainPlayer::StartMatch() {
    Repeat("the choice of modes", [this] {
        if (CanPress(StartButton(GameMode::DeathMatch)))
            return false;
        if (!Press("LowerButtons/Battle"))
            GoHome();
        return true;
    });
    // Counts the matches since the mode was last played, or -1 while it cannot be started. After
    // death match, team and brawl the values are 2, 1 and 0, so death match is next. A mode never
    // played finds no match and gets the full count, here 3, which beats the others.
    const auto waited = [this](GameMode mode) {
        const auto last =
            std::ranges::find(Story.Matches.rbegin(), Story.Matches.rend(), mode, &Chronicle::Match::Mode);
        return CanPress(StartButton(mode)) ? last - Story.Matches.rbegin() : -1;
    };
    const GameMode mode = std::ranges::max(Modes, {}, waited);
    // Every second match of a mode tries to move on: with one or three played it turns the page,
    // with two it stays.
    if (std::ranges::count(Story.Matches, mode, &Chronicle::Match::Mode) % 2 == 1)
        TryNextArena(mode);
    Press(StartButton(mode));
}

void PlainPlayer::TryNextArena(GameMode mode) {
    const Vec2 book = _driver.Require(fmt::format("{}/Stage/Arenas", EnumName(mode)));
    const auto swipe = [&](float pixels) {
        _driver.Drag(book, book + Vec2(pixels, 0));
        _driver.Wait(Moment);
    };
    swipe(-100);
    // No start button means that the arena is locked, so the same swipe in reverse restores the
    // page before `StartMatch` presses the button.
    if (!CanPress(StartButton(mode)))
        swipe(100);
}

void PlainPlayer::FinishMatch() {
    const double start = Now();
    _driver.Fight([this] { FireBooster(); });

    const GameManager& game = GameManager::Instance();
    const GameModeController& rules = *game.CurrentController();
    // Stored before `GoHome`, while the controller of this match is still at hand.
    Story.Add({.Start = start,
               .Mode = game._gameMode,
               .Arena = game.GameDataContainer->LevelArena(),
               .Place = rules.GetPlayerTeamPlace(),
               .Score = rules.PlayerRating()._score,
               .Deaths = rules.PlayerRating()._deaths});
    _driver.Wait(2); // It reads the result.
    GoHome();
    _driver.Wait(2); // It watches the winnings arrive.
}

// Now and then, in the thick of a fight.
void PlainPlayer::FireBooster() {
    constexpr float Chance = 0.01f; ///< At each moment of steering.
    const Robot* robot = Player::Instance()._robot.Get();
    // The whim comes last, so moments without a living robot and a target use up no draw.
    if (!robot || robot->IsDead || !robot->CurrentTarget || _whim.Value() >= Chance)
        return;
    // Tapped directly, since `Press` would handle interruptions and pause in the middle of the
    // fight.
    if (const auto slot = Glance().Control(fmt::format("Slot{}/Button", _whim.Range(1, 4))))
        _driver.Tap(*slot);
}

} // namespace QuorvexGames::Drive
