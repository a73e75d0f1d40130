/*
 * Plays matches through the game's driver and prints how they went, in one of two modes. The
 * comparison copies existing saves to a scratch folder, plays the given arenas in turn and gathers
 * a tally for each from kill events and final ratings. The trace starts a new game, hooks the
 * match events and lets the plain player go on until a match is in its story. Both modes work in a
 * temporary folder declared before the driver, so the driver is destroyed first and the folder
 * after it.
 */
#include "app/boot/CommandLine.h"
#include "boosters/BoosterManager.h"
#include "boosters/config/ConfigBooster.h"
#include "boosters/config/ConfigBoosterManager.h"
#include "combat/player/Player.h"
#include "combat/robot/Robot.h"
#include "core/bus/EventManager.h"
#include "drive/Driver.h"
#include "drive/Glance.h"
#include "drive/player/PlainPlayer.h"
#include "engine/base/Time.h"
#include "engine/storage/TempFolder.h"
#include "match/GameManager.h"
#include "match/modes/GameModeController.h"
#include "services/consent/UserConsentContext.h"

#include <charconv>
#include <fmt/ranges.h>
#include <map>
#include <sstream>

using namespace QuorvexGames;
using Valdrune::GameManager;
using Valdrune::Robot;

namespace {

constexpr std::string_view Usage = R"(MATCHES ARENA... | first
Weighs arenas against each other. From a copy of the saves in --data-dir, plays MATCHES deathmatches on each ARENA in
turn (the name of its file in assets/arenas), steered as the plain player steers, who fires a booster now and then and
never runs out of them. It prints a line for each match and then, for each arena, what the player won and how its
fights went. With "first" it plays a new game up to the end of its first match, as the plain player does, and prints
that match's kills as they happen.)";

// Compared with the result of Apart, and strictly: a robot exactly 45 units away is not near.
constexpr float NearBy = 45; ///< Units: an enemy so near takes part in a fight.

// Takes the whole text or nothing: "12x", "+3", an empty text, 0 and a number too large for an int
// are all refused.
int Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        Fail("not a number of matches: {}", text);
    return value;
}

// Distances in the tallies, the crowd count and the trace all come from here, so they can be
// compared with each other.
float Apart(const Robot& one, const Robot& other) {
    return glm::length(Flat(one.Position() - other.Position()));
}

/// The living robots near `victim`, other than it.
int Crowd(const Robot& victim) {
    // The victim is left out by its address, so the count does not depend on whether it is already
    // marked dead. Its killer counts like any other robot: with the killer 60 units away and one
    // more robot at 20, the crowd is 1.
    return int(std::ranges::count_if(GameManager::Instance().CurrentRobots(), [&](const Ref<Robot>& robot) {
        return robot.Get() != &victim && !robot->IsDead && Apart(*robot, victim) < NearBy;
    }));
}

/// Of one arena, over its matches.
struct Tally {
    int Matches = 0, Wins = 0;
    int Kills = 0, Deaths = 0, BestBotScores = 0;  ///< The player's, and the best bot's of each match.
    // Counted from the RobotDestroyed events, unlike Kills and Deaths, which are added up from the
    // player's final rating.
    int Shots = 0;                                 ///< Kills by anyone.
    double ShotDistance = 0, PlayerKilledFrom = 0; ///< Units, summed.
    int PlayerKilledInCrowd = 0;                   ///< With two enemies or more near.

    void Print(const std::string& arena) const {
        // A double, so that the divisions below keep their fractions: 3 wins in 4 matches give 75
        // %, and 5 kills in 2 matches 2.5. It is at least 1 when printed, because the number of
        // matches is. Shots and Deaths can be 0, so their divisors are raised to 1 and the average
        // shows as 0.
        const double matches = Matches;
        fmt::print("{}: won {} of {} ({:.0f} %); a match: {:.1f} kills and {:.1f} deaths, the best bot {:.1f} kills, "
                   "{:.1f} deaths in a crowd; kills from {:.1f} units, the player killed from {:.1f}\n",
                   arena, Wins, Matches, 100 * Wins / matches, Kills / matches, Deaths / matches,
                   BestBotScores / matches, PlayerKilledInCrowd / matches, ShotDistance / std::max(1, Shots),
                   PlayerKilledFrom / std::max(1, Deaths));
    }
};

void CompareArenas(const Valdrune::CommandLine& line) {
    if (!line.DataFolder)
        Fail("the saves to start from are the --data-dir");
    const int matches = Number(line.Operands[0]);
    const TempFolder scratch;
    // The matches change the saves, so they are played on a copy and the folder given stays as it
    // was.
    std::filesystem::copy(*line.DataFolder, scratch.Path, std::filesystem::copy_options::recursive);
    Drive::Driver game(
        RuntimeOptions{.DataFolder = scratch.Path, .WindowSize = line.Size, .Seed = line.Seed.value_or(1)});
    game.Start();
    Common::Consent::UserConsentContext::SetGdprConsent(true);
    game.Until("BuyPart");

    // A generator apart from the driver's but started from the same seed, so that the choice of
    // boosters follows --seed as well.
    RandomGenerator whim(line.Seed.value_or(1));
    GameManager& manager = GameManager::Instance();
    Valdrune::BoosterManager& boosters = Valdrune::BoosterManager::Instance();
    // A list rather than a map keeps the arenas in the order given, and an arena named twice gets
    // two tallies. It is complete before the first match, so the references to its entries in the
    // loop stay valid.
    std::vector<std::pair<std::string, Tally>> tallies;
    for (std::size_t i = 1; i < line.Operands.size(); ++i)
        tallies.emplace_back(line.Operands[i], Tally{});
    // The arenas take turns, so that whatever the matches change in the saves tells on each alike.
    for (int match = 1; match <= matches; ++match)
        for (auto& [arena, tally] : tallies) {
            // Repeated before each match, so that boosters fired in one match are there again in
            // the next.
            for (const auto& booster : boosters.Config()._boosters)
                boosters.UnlockBooster(booster->_boosterType, 2);
            manager.StartMatch(Valdrune::GameMode::DeathMatch, Template<Valdrune::Arena>::Named("arenas/" + arena),
                               arena);
            // Fetched after StartMatch and anew for each match, so that the subscription and the
            // ratings read below belong to the match just started.
            Valdrune::GameModeController& rules = *manager.CurrentController();
            Object owner;
            rules.RobotDestroyed.Subscribe(&owner, [&](Robot& victim, Robot& killer) {
                ++tally.Shots;
                tally.ShotDistance += Apart(victim, killer);
                if (victim.IsPlayerRobot) {
                    tally.PlayerKilledFrom += Apart(victim, killer);
                    tally.PlayerKilledInCrowd += Crowd(victim) >= 2;
                }
            });
            // The random draw comes last in the condition, so numbers are used up only while the
            // player lives and has a target; about one such call in a hundred then tries a slot.
            // If Glance finds no button for that slot, nothing is tapped.
            game.Fight([&] {
                const Robot* player = Valdrune::Player::Instance()._robot.Get();
                if (player && !player->IsDead && player->CurrentTarget && whim.Value() < 0.01f)
                    if (const auto slot = Drive::Glance().Control(fmt::format("Slot{}/Button", whim.Range(1, 4))))
                        game.Tap(*slot);
            });

            // The results are read here, after the fight and before the Home event below, while
            // the controller of this match is still in use.
            const Valdrune::RobotRatingInfo& record = rules.PlayerRating();
            const int place = rules.GetPlayerTeamPlace();
            // Starting from 0, the best bot score is never below 0, and it is 0 without bots.
            int best = 0;
            std::vector<std::string> bots;
            for (const Valdrune::RobotRatingInfo& rating : rules.Ratings())
                if (!rating.IsPlayer) {
                    best = std::max(best, rating._score);
                    const Valdrune::RobotPartLevelsData& parts = rating.Robot->PartLevelsData;
                    // A bot with parts of level 3, 4 and 2 that scored 5 and died 6 times reads
                    // "3/4/2 5-6": bottom, top, gun, then score and deaths.
                    bots.push_back(fmt::format("{}/{}/{} {}-{}", parts.Bottom.Level, parts.Top.Level, parts.Gun.Level,
                                               rating._score, rating._deaths));
                }
            fmt::print("{} {}: place {}, {}-{}; bots {}\n", arena, match, place, record._score, record._deaths,
                       fmt::join(bots, ", "));
            ++tally.Matches;
            // Only first place counts as a win; the comparison adds 1 or 0.
            tally.Wins += place == 1;
            tally.Kills += record._score;
            tally.Deaths += record._deaths;
            tally.BestBotScores += best;
            Valdrune::EventManager::Instance().Event(Valdrune::Message::Home);
            // Lets the game run on after the Home event before the next arena's match is started.
            game.Wait(3);
        }
    for (const auto& [arena, tally] : tallies)
        tally.Print(arena);
}

// Uses no --data-dir: the scratch folder starts empty, which makes this a new game. The handlers
// are subscribed before the first round is played, so the first match is caught from its start.
void TraceFirstMatch(const Valdrune::CommandLine& line) {
    const TempFolder scratch;
    Drive::Driver game(
        RuntimeOptions{.DataFolder = scratch.Path, .WindowSize = line.Size, .Seed = line.Seed.value_or(1)});
    game.Start();
    std::ostringstream timeLine;
    Drive::PlainPlayer player(game, timeLine);
    game.AcceptConsent();
    // The manager does not exist until the main scene is there, so TryInstance is polled before
    // Instance is used below.
    game.Until([] { return GameManager::TryInstance() != nullptr; }, 60, "the main scene");

    GameManager& manager = GameManager::Instance();
    Object owner;
    double start = 0;
    std::map<const Robot*, std::string> names; // P is the player, b1 to b7 the bots.
    // Fills names before the kill handler is subscribed, as that handler and the one for the
    // match's end look robots up by address. Bots are numbered in the order of the ratings. The
    // kill handler is set here because it belongs to the controller of the match that is starting.
    manager.OnMatchStart.Subscribe(&owner, [&] {
        start = Time::Now();
        int bots = 0;
        for (const Valdrune::RobotRatingInfo& rating : manager.CurrentController()->Ratings())
            names[rating.Robot.Get()] = rating.IsPlayer ? "P" : fmt::format("b{}", ++bots);
        for (const Ref<Robot>& robot : manager.CurrentRobots()) {
            const Valdrune::RobotPartLevelsData& parts = robot->PartLevelsData;
            fmt::print("{} starts at {:.0f} {:.0f}, {}/{}/{}\n", names[robot.Get()], robot->Position().x,
                       robot->Position().z, parts.Bottom.Level, parts.Top.Level, parts.Gun.Level);
        }
        manager.CurrentController()->RobotDestroyed.Subscribe(&owner, [&](Robot& victim, Robot& killer) {
            fmt::print("{:5.1f} s: {} killed {} from {:.0f} units at {:.0f} {:.0f}, {} near\n", Time::Now() - start,
                       names[&killer], names[&victim], Apart(victim, killer), victim.Position().x, victim.Position().z,
                       Crowd(victim));
        });
    });
    manager.OnMatchEnd.Subscribe(&owner, [&](int place) {
        std::vector<std::string> scores;
        for (const Valdrune::RobotRatingInfo& rating : manager.CurrentController()->Ratings())
            scores.push_back(fmt::format("{} {}-{}", names[rating.Robot.Get()], rating._score, rating._deaths));
        fmt::print("place {}: {}\n", place, fmt::join(scores, ", "));
    });
    // A round need not contain a match, so rounds go on until the player's story holds one.
    while (player.Story.Matches.empty())
        player.PlayRound();
}

void Run(const Valdrune::CommandLine& line) {
    // Only "first" on its own starts the trace; "first" followed by an arena goes on to
    // CompareArenas, where Number refuses it as a count of matches.
    if (line.Operands.size() == 1 && line.Operands[0] == "first")
        return TraceFirstMatch(line);
    if (line.Operands.size() < 2)
        Fail("expected MATCHES ARENA... or first (try --help)");
    CompareArenas(line);
}

} // namespace

int main(int argc, char** argv) {
    return Valdrune::RunProgram("valdrune-trial", Usage, argc, argv, Run);
}
