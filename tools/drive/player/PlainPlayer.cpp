/*
 * The core of the simulated player: its clock, its rounds, and the touches that the battle, desk
 * and menu methods are built from. A round may begin with a break, then follows the tutorials,
 * goes through the menus and the desk, and ends with a match. `Press` and `CanPress` first clear
 * whatever covers the screen, through `HandleInterruptions`, and then look at the screen afresh.
 * Loops that wait for the game go through `Repeat`, which turns a wait without end into
 * `StepFailed`. Chance decisions draw from the one generator `_whim`, so adding or moving a draw
 * changes the later ones too.
 */
#include "drive/player/PlainPlayer.h"

#include "drive/Glance.h"
#include "engine/render/Display.h"
#include "engine/storage/EnumNames.h"
#include "services/ads/AdManager.h"
#include "ui/tutorial/UIHighlightMask.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Drive {

using namespace Valdrune;

namespace {

constexpr float AdChance = 0.3f, BrowsingChance = 0.25f;
/// Minutes of play before the first break and between two later ones, and hours of one break.
constexpr float PlayBeforeBreak[] = {12, 20}, PlayBetweenBreaks[] = {30, 60}, BreakHours[] = {1, 9};

/// What takes a popup's offer for an ad, and what sends a popup away, the better way first.
constexpr std::string_view AdButtons[] = {"ClaimWithAd", "Multiply", "ForAd"};
constexpr std::string_view PopupButtons[] = {"Collect",  "CollectPlain", "Body/Claim",         "Continue",
                                             "NoThanks", "GotIt",        "RateUs/Frame/Close", "Choices/Stay"};

} // namespace

PlainPlayer::PlainPlayer(Driver& driver, std::ostream& output)
    : Story(output), _driver(driver), _start(driver.WallNow), _whim(driver.Seed()) {
    _nextBreak = _whim.Range(PlayBeforeBreak[0], PlayBeforeBreak[1]) * 60;
}

void PlainPlayer::Play(float minutes) {
    // A game just started is still loading: a person waits for it before anything else, and so does the summary.
    _driver.AcceptConsent();
    // The time is looked at between rounds only, so the last round may run past the end.
    for (const double end = Now() + minutes * 60; Now() < end;)
        PlayRound();
}

void PlainPlayer::PlayRound() {
    MaybeTakeABreak();
    _driver.AcceptConsent();
    _driver.Wait(1);
    PlayTutorial();
    // In a battle already under way there are no menus to visit, and the round just finishes that
    // match. `StartMatch` comes last because it leaves the menus.
    if (UIManager::Instance().CurrentWindow() != WindowType::Gameplay) {
        ClaimPassRewards();
        ClaimAll("OpenAchievements");
        ClaimAll("OpenOnlineRewards");
        VisitLeagues();
        VisitShop();
        VisitBoosters();
        VisitSkins();
        ResearchTalents();
        WorkAtDesk();
        TakeAnOffer();
        StartMatch();
    }
    FinishMatch();
}

double PlainPlayer::Now() const {
    // The breaks are taken out, so that deadlines, milestones and the next break count time with
    // the game open.
    return std::chrono::duration<double>(_driver.WallNow - _start).count() - _away;
}

// Between two rounds, as a person puts the phone away after a match.
void PlainPlayer::MaybeTakeABreak() {
    if (Now() < _nextBreak || UIManager::Instance().CurrentWindow() == WindowType::Gameplay)
        return;
    const double hours = _whim.Range(BreakHours[0], BreakHours[1]);
    Story.NoteBreak(Now(), hours);
    _driver.Restart(hours * 3600);
    // The break must be added before `_nextBreak` is set, because `Now` subtracts it. After 900
    // seconds of play and a break of two hours, `Now` goes on from about 900 and the next break is
    // due 30 to 60 minutes later.
    _away += hours * 3600;
    _welcomedBack = false;
    _nextBreak = Now() + _whim.Range(PlayBetweenBreaks[0], PlayBetweenBreaks[1]) * 60;
}

void PlainPlayer::Touch(Vec2 point) {
    _driver.Tap(point);
    _driver.Wait(Moment);
}

void PlainPlayer::Picture(std::string_view subject) {
    if (!Album)
        return;
    std::string name = fmt::format("{}-{}", EnumName(UIManager::Instance().CurrentWindow()), subject);
    // The name becomes part of a file name, so slashes, quotes and spaces go: `Body/Claim` turns
    // into `BodyClaim`.
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c) && c != '-'; });
    // The name is inserted before the size is read, which numbers the pictures from 001 in the
    // order they are taken.
    if (_pictured.insert(name).second)
        _driver.Shot(*Album / fmt::format("{:03}-{}.png", _pictured.size(), name));
}

bool PlainPlayer::Press(std::string_view name) {
    HandleInterruptions();
    const auto control = Glance().Control(name);
    if (!control)
        return false;
    Picture(name);
    Touch(*control);
    return true;
}

bool PlainPlayer::CanPress(std::string_view name) {
    HandleInterruptions();
    return Glance().Control(name).has_value();
}

void PlainPlayer::HandleInterruptions() {
    // Clearing one popup can bring up another, so this goes on until a look at the screen finds
    // nothing to do. Progress is noted afterwards, when the game has settled.
    Repeat("the end of a popup or a tutorial", [this] { return HandleInterruption(); });
    Story.NoteProgress(Now());
}

// Takes one step and answers whether there may be more. It looks through `Glance` and must not use
// `Press` or `CanPress`, which would call it again without end.
bool PlainPlayer::HandleInterruption() {
    if (SitThroughAd())
        return true;

    const Glance screen;
    // The flag is exchanged only when the control is there, so a popup that stays for several
    // looks counts once for each start of the game.
    if (screen.Control("OfflineIncome/Frame/Body/Collect") && !std::exchange(_welcomedBack, true)) {
        ++Story.OfflineIncomes;
        Story.Note(Now(), "offline income");
    }
    if (auto button = screen.FirstOf(PopupButtons)) {
        // The whim is asked only when there is an offer, and at each look anew.
        if (const auto offer = screen.FirstOf(AdButtons); offer && FeelsLikeAnAd())
            button = offer;
        const Vec2 point = *screen.Control(*button);
        Picture(*button);
        Touch(point);
    } else if (const auto hand = screen.Hand()) {
        Picture(fmt::format("Hand-{:.0f}-{:.0f}", hand->x, hand->y));
        Touch(*hand);
    } else if (screen.IsEmpty() || UIManager::Instance()._highlightMask->IsActive()) {
        _driver.Wait(Moment); // Something is still playing itself out.
    } else {
        return false;
    }
    return true;
}

bool PlainPlayer::SitThroughAd() {
    if (!Glance().Control("HouseAd/Close"))
        return false;
    // Counted before the wait, while the caption that tells a rewarded ad from an interstitial is
    // still on the screen. The loop below stays until the ad is over, so that it is not counted
    // twice.
    ++(_driver.IsOnScreen("\"Reward in\"") ? Story.AdsWatched : Story.Interstitials);
    Repeat("the end of an ad", [this] {
        _driver.Wait(Moment);
        return Common::Ads::AdManager::Instance().IsShowingAd();
    });
    return true;
}

bool PlainPlayer::FeelsLikeAnAd() {
    return _whim.Value() < AdChance;
}

bool PlainPlayer::FeelsLikeBrowsing() {
    return _whim.Value() < BrowsingChance;
}

// Looks before each swipe and once more after the sixth, so a control that is already there costs
// no swipe.
bool PlainPlayer::ScrollTo(std::string_view name) {
    constexpr int Swipes = 6;
    const Vec2 screen = Display::ScreenSize();
    for (int swipe = 0; swipe < Swipes && !CanPress(name); ++swipe) {
        _driver.Drag(screen * Vec2(0.5f, 0.3f), screen * Vec2(0.5f, 0.55f), 40);
        _driver.Wait(1);
    }
    return CanPress(name);
}

void PlainPlayer::GoHome() {
    // The battle button serves as the sign of the merge screen. Elsewhere it tries to close what
    // is open, then the merge tab, and waits when neither is there.
    Repeat("the way back to the merge screen", [this] {
        if (CanPress("LowerButtons/Battle"))
            return false;
        if (!Press("Close") && !Press("MergeTab/Open"))
            _driver.Wait(Moment);
        return true;
    });
}

// The deadline is checked only after a step that wants to go on: `step` runs at least once, and
// one that finishes late still counts as done. A step that answers true must let the driver's time
// pass, or the deadline never comes. Nested calls have deadlines of their own.
void PlainPlayer::Repeat(std::string_view what, const std::function<bool()>& step, float seconds) {
    for (const double end = Now() + seconds; step();) {
        if (Now() > end) {
            Picture("DeadEnd");
            throw StepFailed(fmt::format("after {} matches, waited in vain for {}:\n{}", Story.Matches.size(), what,
                                         _driver.Dump()));
        }
    }
}

} // namespace QuorvexGames::Drive
