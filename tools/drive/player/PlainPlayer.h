#pragma once

#include "drive/Driver.h"
#include "drive/player/Chronicle.h"

#include <set>

namespace QuorvexGames::Valdrune {
class MergeGridCell;
}

namespace QuorvexGames::Drive {

/// Plays the whole game as an unhurried person would: it follows the tutorials, collects what is due, spends what it
/// has, watches an ad now and then, takes the modes in turn, and closes the game for some hours once in a while. It
/// reads only what the screen tells, acts only by touch, and never pays money. Wherever it finds no way on, it throws
/// `StepFailed`: a person would be stuck there too.
class PlainPlayer {
public:
    Chronicle Story;
    /// A folder for pictures: of each tutorial step, of each control before its first press, and of a dead end.
    std::optional<std::filesystem::path> Album;

    /// The time line goes to `output`.
    PlainPlayer(Driver& driver, std::ostream& output);

    /// From wherever the game stands, for that long; a round that has begun is finished.
    void Play(float minutes);
    /// One visit to the menus and the match that follows; now and then a break before it.
    void PlayRound();

private:
    static constexpr float Moment = 0.4f; ///< Seconds from one touch to the next.
    static constexpr float Patience = 60; ///< Seconds.

    // Getting about.
    /// Seconds of play, without the breaks.
    double Now() const;
    /// Closes the game for some hours, once in a while of play, and comes back to it.
    void MaybeTakeABreak();
    void Touch(Vec2 point);
    /// Once for each subject in each window.
    void Picture(std::string_view subject);
    /// Deals with whatever interrupts, and then presses the control if it is there.
    bool Press(std::string_view name);
    bool CanPress(std::string_view name);
    void HandleInterruptions();
    bool HandleInterruption();
    bool SitThroughAd();
    /// Whether this is one of the times that it takes an offer for an ad.
    bool FeelsLikeAnAd();
    /// The same for a screen that nothing calls it to.
    bool FeelsLikeBrowsing();
    /// Swipes up the screen until the control shows, or gives up.
    bool ScrollTo(std::string_view name);
    void GoHome();
    /// Calls `step` until it answers false; `what` names it in the failure when that takes too long.
    void Repeat(std::string_view what, const std::function<bool()>& step, float seconds = Patience);

    // Battles.
    void PlayTutorial();
    void StartMatch();
    /// Turns the page, and back again when that arena is locked.
    void TryNextArena(Valdrune::GameMode mode);
    void FinishMatch();
    void FireBooster();

    // The desk.
    void WorkAtDesk();
    void TapForCash();
    bool TidyDesk();
    bool Spend();
    void Carry(const Valdrune::MergeGridCell& from, Vec2 to);
    void NoteWait();

    // The other screens.
    void ClaimPassRewards();
    void ClaimAll(std::string_view opener);
    void VisitLeagues();
    void VisitShop();
    void VisitBoosters();
    void VisitSkins();
    void ResearchTalents();
    void TakeAnOffer();

    Driver& _driver;
    const WallTime _start;
    double _away = 0;           ///< Seconds of wall clock spent with the game closed.
    double _nextBreak = 0;      ///< Seconds of play.
    bool _welcomedBack = false; ///< The offline income of this start has shown.
    RandomGenerator _whim;
    std::set<std::string> _pictured;
};

} // namespace QuorvexGames::Drive
