/*
 * Plays the game with random touches drawn from a seed and checks it after each frame. Between
 * batches of touches, RunMonkey goes home, stays away, resizes, restarts or simply carries on. The
 * AfterFrame callback counts matches and window openings, and fails on a logged error or a
 * negative balance. A failure is reported with the seed, touches and frame; a run that passes
 * prints its counts and the windows that never opened.
 */
#include "stress/Trials.h"

#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "drive/Driver.h"
#include "engine/canvas/Canvases.h"
#include "engine/storage/EnumNames.h"
#include "engine/storage/TempFolder.h"
#include "match/GameManager.h"
#include "stress/Saves.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Stress {

using namespace Valdrune;

namespace {

constexpr IVec2 WindowSizes[] = {{540, 960}, {540, 1260}, {1280, 720}, {360, 640}, {300, 1000}, {1080, 1920}};
// Picked by seed % 3 while the save goes by seed % 2, so six seeds in a row cover each pairing:
// seed 2 is German with an advanced save, seed 5 German without.
constexpr const char* Locales[] = {"en_US.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}; ///< The last is asked for consent.

void CheckBalances() {
    for (const MoneyType currency : {MoneyType::Cash, MoneyType::Gems, MoneyType::TalentPoints})
        if (const BigInteger balance = DataManager::Instance().GetTreasury().Get(currency); balance < 0)
            Fail("the balance of {} is {}", EnumName(currency), balance.ToString());
}

/// From the merge screen, where the monkey alone seldom finds the two taps in a row.
void StartAnyMatch(Drive::Driver& game, RandomGenerator& random) {
    game.Tap("LowerButtons/Battle");
    game.Wait(0.5f);
    auto starts = Canvases::Instance().Describe();
    // Leaves only the Start buttons that can be pressed now. When there is none, no match is
    // started and the monkey goes on from this screen.
    std::erase_if(starts, [](const ScreenItem& item) { return !item.IsPressable || item.Object->Name != "Start"; });
    if (!starts.empty())
        game.Tap(starts[random.Range(0, int(starts.size()))].Area.Center());
}

/// From a few seconds to a few days.
double AnyAbsence(RandomGenerator& random) {
    // The exponent is drawn evenly, so seconds come up as often as hours. The longest is 10^5.5,
    // about 316,000 s or 3.7 days.
    return std::pow(10.0, random.Range(0.0f, 5.5f));
}

} // namespace

void RunMonkey(std::uint64_t seed, int touches) {
    setenv("LC_ALL", Locales[seed % std::size(Locales)], 1);
    const TempFolder folder;
    const bool isAdvanced = seed % 2 == 0;
    if (isAdvanced)
        WriteSaves(folder.Path, AdvancedSaves(seed));

    std::optional<std::string> error;
    // Only notes the first error; AfterFrame raises it once the frame is over.
    const LogListener listener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error && !error)
            error = text;
    });
    int done = 0, frames = 0, matches = 0, homecomings = 0, absences = 0, resizes = 0, restarts = 0;
    bool wasInMatch = false;
    // How often each window came into view. A restart brings new windows, which start unseen.
    std::map<WindowType, int> openings;
    std::map<WindowType, bool> wasVisible;
    // Declared after all that AfterFrame captures, and after the folder and the listener, so these
    // outlive the game.
    Drive::Driver game({.DataFolder = folder.Path, .Seed = seed});
    game.AfterFrame = [&] {
        ++frames;
        const bool isInMatch = GameManager::TryInstance() && GameManager::Instance().IsGameplay;
        // Counts only the step from no match to a match: exchange stores the new value and hands
        // back the old. No, yes, yes, no, yes makes two.
        matches += !std::exchange(wasInMatch, isInMatch) && isInMatch;
        if (const UIManager* ui = UIManager::TryInstance()) {
            std::map<WindowType, bool> isVisible;
            for (const auto& window : ui->Windows())
                isVisible[window->Type] |= window->IsVisible();
            // Several windows may share a type, which counts as visible when one of them is.
            for (const auto& [type, visible] : isVisible) {
                // Adding 0 still makes an entry, which is how a window that exists but never shows
                // gets into the "never opened" list.
                openings[type] += visible && !wasVisible[type];
                wasVisible[type] = visible;
            }
        }
        if (error)
            Fail("error: {}", *error);
        CheckBalances();
    };

    try {
        game.Start();
        if (isAdvanced) {
            game.GoHome();
            ClaimTheBattlePass(game);
        }
        // The inverted seed keeps these draws apart from the driver's, which starts from the seed
        // itself.
        for (RandomGenerator random(~seed); done < touches;) {
            // Most matches are cut short, or the monkey would see little else.
            if (GameManager* manager = GameManager::TryInstance())
                manager->DebugMatchTime = random.Value() < 0.85f ? random.Range(4.0f, 20.0f) : 0;
            // The last batch is cut to fit: with 70 of 100 touches done, a draw of 50 becomes 30.
            const int count = std::min(random.Range(1, 80), touches - done);
            game.Monkey(count);
            done += count;

            // A quarter each go home or away, 20% resize, 10% restart and 20% just play on. The
            // last batch always goes home and starts no match, so Quit comes from there.
            if (const float roll = random.Value(); roll < 0.25f || done == touches) {
                game.GoHome();
                ++homecomings;
                if (done < touches && random.Value() < 0.4f)
                    StartAnyMatch(game, random);
            } else if (roll < 0.5f) {
                game.Away(AnyAbsence(random));
                ++absences;
            } else if (roll < 0.7f) {
                game.Resize(WindowSizes[random.Range(0, int(std::size(WindowSizes)))]);
                ++resizes;
            } else if (roll < 0.8f) {
                // Cleared before the restart, so that a window visible on both sides of it counts
                // as opened again.
                wasVisible.clear();
                game.Restart(AnyAbsence(random));
                ++restarts;
            }
        }
        game.Quit();
    } catch (const std::exception& failure) {
        Fail("seed {}, after {} touches, in frame {}: {}", seed, done, frames, failure.what());
    }
    fmt::print("seed {}: {} touches, {} frames, {} matches, {} ways home, {} absences, {} resizes, {} restarts\n", seed,
               done, frames, matches, homecomings, absences, resizes, restarts);
    // Nothing opens DowngradeConfirm: a lower part replaces the fitted one at once.
    fmt::print("seed {}: windows opened:", seed);
    for (const auto& [window, count] : openings)
        if (count > 0)
            fmt::print(" {} {}", EnumName(window), count);
    fmt::print("\nseed {}: windows never opened:", seed);
    for (const auto& [window, count] : openings)
        if (count == 0)
            fmt::print(" {}", EnumName(window));
    fmt::print("\n");
}

} // namespace QuorvexGames::Stress
