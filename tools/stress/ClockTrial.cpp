#include "stress/Trials.h"

#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "drive/Driver.h"
#include "engine/base/DateTime.h"
#include "engine/storage/EnumNames.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TempFolder.h"
#include "hangar/boost/IncreaseRevenueService.h"
#include "hangar/offline/OfflineIncomeService.h"
#include "shop/online/ConfigOnlineRewards.h"
#include "shop/online/OnlineRewardsService.h"
#include "shop/products/ProductHistory.h"
#include "stress/Child.h"
#include "stress/Progress.h"
#include "stress/Saves.h"
#include "talents/TalentConfigs.h"
#include "talents/TalentsDataContainer.h"
#include "ui/windows/WindowType.h"

#include <fstream>

#include <fmt/ranges.h>

namespace QuorvexGames::Stress {

using namespace Valdrune;

namespace {

struct Jump {
    const char* Name;
    double Seconds; ///< Of the wall clock; the correction goes the other way.
};
constexpr Jump Jumps[] = {{"a day back", -86'400}, {"an hour back", -3'600}, {"a year ahead", 365 * 86'400.0}};
constexpr const char* Ways[] = {"restart", "away"};
constexpr int Cases = int(std::size(Jumps) * std::size(Ways));

/// What the trial sets running before the first start, besides an advanced player: a research, the free gems'
/// cooldown, an income boost and a period of online rewards with its first three items claimed.
constexpr const char* Research = "hp_3";
constexpr const char* FreeGems = "free_gems_Free";
constexpr double FreeGemsCooldown = 14'400; ///< Seconds, as the shop's configuration has it.
constexpr int FreeGemsReward = 15;          ///< Gems, the same.
constexpr double ResearchLeft = 2'000, CooldownLeft = 9'000, BoostLeft = 1'500; ///< Seconds.

/// In the process that plays.
int freeGemsTaken = 0;

DateTime DateTimeOf(WallTime moment) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    constexpr auto Before1970 =
        std::chrono::sys_days{std::chrono::year{1970} / 1 / 1} - std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
    return DateTime::FromTicks(std::chrono::duration_cast<Ticks>(Before1970).count() +
                               std::chrono::floor<Ticks>(moment.time_since_epoch()).count());
}

void WriteTimers(const std::filesystem::path& folder, DateTime now) {
    const auto write = [&](const char* name, const std::string& content) { std::ofstream(folder / name) << content; };
    // The shop's tab is open, as a claim of the battle pass would have opened it.
    write("navigation_data.json", fmt::format(R"({{"_activeTabs":[{},{},{}]}})", int(WindowType::MergeScreen),
                                              int(WindowType::Hangar), int(WindowType::Shop)));
    write("talents_data.json",
          fmt::format(R"({{"_timestamp":{},"_isUnlock":true,"_entries":[{{"_id":"{}","_researchStatus":{},)"
                      R"("_timeLeft":{}}}]}})",
                      now.Ticks(), Research, int(Talents::TalentResearchStatus::ResearchInProgress), ResearchLeft));
    write("products_history_data.json", fmt::format(R"({{"_entries":[{{"_id":"{}","_timestamp":{}}}]}})", FreeGems,
                                                    (now + TimeSpan::FromSeconds(CooldownLeft)).Ticks()));
    write("increase_revenue_data.json",
          fmt::format(R"({{"CurrentIndex":0,"QuitDateTime":"{}","CurrentTimer":{}}})", now.ToString(), BoostLeft));
    write("online_rewards_data.json", fmt::format(R"({{"Timer":1000,"TimeToReset":3600,"QuitTime":"{}",)"
                                                  R"("ReceivedItems":[true,true,true,false,false,false]}})",
                                                  now.ToString()));
}

/// The facts that an honest clock would give the same, besides the progress a player sees.
Progress Facts() {
    Progress facts = CurrentProgress();
    const auto& online = ServicesProcessor::Instance().Get<OnlineRewardsService>().Data();
    const auto& items = Resources::Load<ConfigOnlineRewards>("ConfigOnlineRewards")._onlineRewardsItemsData;
    std::vector<int> claimed, offered;
    for (std::size_t item = 0; item < items.size() && item < online.ReceivedItems.size(); ++item)
        if (online.ReceivedItems[item])
            claimed.push_back(int(item) + 1);
        else if (online.Timer >= items[item]._timerInMinutes * 60)
            offered.push_back(int(item) + 1);
    facts["online rewards claimed"] = fmt::format("{}", fmt::join(claimed, " "));
    facts["online rewards offered"] = fmt::format("{}", fmt::join(offered, " "));
    facts["offline minutes"] =
        std::to_string(ServicesProcessor::Instance().Get<OfflineIncomeService>().CountedMinutes());
    facts["free gems taken"] = std::to_string(freeGemsTaken);
    facts["research"] =
        EnumName(DataManager::Instance().Get<Talents::TalentsDataContainer>()->Get(Research).ResearchStatus());
    float longest = 0;
    for (const auto* talent : Resources::FindAll<Talents::BaseTalentConfig>())
        longest = std::max(longest, talent->_researchParameters.GetResearchTimeInSeconds());
    facts["longest research"] = fmt::format("{:.0f}", longest);
    facts["offline minutes at most"] =
        std::to_string(Resources::Load<ConfigOfflineIncome>("ConfigOfflineIncome").MaxTime);
    return facts;
}

/// Every timer that the trial set running lies within its own length from now.
void CheckTimers(std::string_view when) {
    const DateTime now = DateTime::Now();
    const auto within = [&](std::string_view timer, double seconds, double length) {
        if (!(seconds >= 0 && seconds <= length + 1))
            Fail("{}, {} is {:.0f} s away, beyond its length of {:.0f} s", when, timer, seconds, length);
    };
    const int maxTime = Resources::Load<ConfigOfflineIncome>("ConfigOfflineIncome").MaxTime;
    within("the offline income", ServicesProcessor::Instance().Get<OfflineIncomeService>().CountedMinutes() * 60.0,
           maxTime * 60.0);

    auto& talents = *DataManager::Instance().Get<Talents::TalentsDataContainer>();
    if (const Talents::TalentData& research = talents.Get(Research);
        research.ResearchStatus() == Talents::TalentResearchStatus::ResearchInProgress)
        within("the research", research._timeLeft,
               Resources::Load<Talents::BaseTalentConfig>(fmt::format("talents/{}", Research))
                   ._researchParameters.GetResearchTimeInSeconds());

    auto& history = *DataManager::Instance().Get<Shops::ProductHistoryContainer>();
    within("the free gems", std::max(0.0, (history.Get(FreeGems).Timestamp() - now).TotalSeconds()), FreeGemsCooldown);

    const auto& online = ServicesProcessor::Instance().Get<OnlineRewardsService>().Data();
    const double period =
        Resources::Load<ConfigOnlineRewards>("ConfigOnlineRewards")._progressResetDelayInMinutes * 60.0;
    within("the online rewards' new period", period - online.TimeToReset, period);

    const auto& boost = ServicesProcessor::Instance().Get<IncreaseRevenueService>();
    within("the income boost's end", boost.SecondsLeft(),
           Resources::Load<ConfigIncreaseRevenue>("ConfigIncreaseRevenue").GetTimerInSeconds());
}

/// The seconds left of each timer that runs on the wall clock between runs.
struct Waits {
    double Research = 0, FreeGems = 0, Period = 0;

    static Waits Now() {
        const DateTime now = DateTime::Now();
        auto& research = DataManager::Instance().Get<Talents::TalentsDataContainer>()->Get(Stress::Research);
        const auto& online = ServicesProcessor::Instance().Get<OnlineRewardsService>().Data();
        return {
            .Research = research.ResearchStatus() == Talents::TalentResearchStatus::ResearchInProgress
                            ? std::max(0.0f, research._timeLeft)
                            : 0,
            .FreeGems = std::max(
                0.0,
                (DataManager::Instance().Get<Shops::ProductHistoryContainer>()->Get(Stress::FreeGems).Timestamp() - now)
                    .TotalSeconds()),
            .Period = Resources::Load<ConfigOnlineRewards>("ConfigOnlineRewards")._progressResetDelayInMinutes * 60.0 -
                      online.TimeToReset,
        };
    }
};

/// Once the clock is right, an absence counts again in full: no stamp that a wrong clock left holds a timer back.
void CheckAnAbsenceCounts(Drive::Driver& game, std::string_view after) {
    constexpr double Absence = 1'200;
    const Waits before = Waits::Now();
    game.Restart(Absence);
    StopTheIncomeByItself();
    game.GoHome();
    const Waits later = Waits::Now();
    const int minutes = ServicesProcessor::Instance().Get<OfflineIncomeService>().CountedMinutes();
    const auto nears = [&](std::string_view timer, double was, double is) {
        if (was > 0 && is > std::max(0.0, was - Absence))
            Fail("after {}, an absence of {:.0f} s took {} from {:.0f} s to {:.0f} s", after, Absence, timer, was, is);
    };
    if (minutes != int(Absence / 60))
        Fail("after {}, an absence of {:.0f} s paid {} minutes of offline income", after, Absence, minutes);
    nears("the research", before.Research, later.Research);
    nears("the free gems", before.FreeGems, later.FreeGems);
    nears("the online rewards' new period", before.Period, later.Period);
}

/// Takes the free gems when their cooldown is over, so that a cooldown also starts on a wrong clock.
void TakeTheFreeGemsIfDue(Drive::Driver& game) {
    if (Waits::Now().FreeGems > 0)
        return;
    game.Tap("ShopTab/Open");
    game.Wait(1);
    game.Drag("Grid/free_gems/Heading", "starterpack/Heading");
    game.Wait(1);
    game.Tap("free_gems/Buy");
    game.Wait(1);
    game.GoHome();
    if (Waits::Now().FreeGems <= 0)
        Fail("the free gems started no cooldown");
    ++freeGemsTaken;
}

void Move(Drive::Driver& game, std::string_view way, double seconds) {
    if (way == "restart") {
        game.Restart(seconds);
        StopTheIncomeByItself();
    } else {
        game.Away(seconds);
    }
    game.GoHome();
    TakeTheFreeGemsIfDue(game);
}

void WriteFacts(const std::filesystem::path& file, const Progress& facts) {
    std::ofstream lines(file);
    for (const auto& [name, value] : facts)
        lines << name << '\t' << value << '\n';
}

Progress ReadFacts(const std::filesystem::path& file) {
    Progress facts;
    std::ifstream lines(file);
    for (std::string name, value; std::getline(lines, name, '\t') && std::getline(lines, value);)
        facts[name] = value;
    return facts;
}

/// Plays the case with the jump and its correction, or with an honest clock that stays; in a process of its own. It
/// leaves the facts after the jump and after its correction in `results`.
void Play(std::uint64_t seed, const Jump& jump, std::string_view way, bool honest,
          const std::filesystem::path& results) {
    const auto work = [&] {
        const TempFolder folder;
        WriteSaves(folder.Path, AdvancedSaves(seed));
        Drive::Driver game({.DataFolder = folder.Path});
        WriteTimers(folder.Path, DateTimeOf(game.WallNow));
        game.Start();
        StopTheIncomeByItself();
        game.GoHome();
        CheckTimers("at the start");
        Move(game, way, honest ? 0 : jump.Seconds);
        CheckTimers(fmt::format("after {} {}", way, jump.Name));
        WriteFacts(results / "jumped", Facts());
        Move(game, way, honest ? 0 : -jump.Seconds);
        CheckTimers(fmt::format("after {} {} and its correction", way, jump.Name));
        WriteFacts(results / "corrected", Facts());
        CheckAnAbsenceCounts(game, fmt::format("{} {} and its correction", way, jump.Name));
        game.Quit();
    };
    if (!Child(work).Succeeded())
        Fail("the game did not stand {} {}{}", way, jump.Name, honest ? " on an honest clock" : "");
}

} // namespace

void RunClock(std::uint64_t seed, int cases) {
    int failures = 0;
    for (int index = 0; index < cases; ++index) {
        const int number = int((seed - 1 + index) % Cases);
        const Jump& jump = Jumps[number % std::size(Jumps)];
        const std::string_view way = Ways[number / std::size(Jumps)];
        const TempFolder honest, jumped;
        try {
            if (jump.Seconds < 0)
                Play(seed, jump, way, true, honest.Path);
            Play(seed, jump, way, false, jumped.Path);
        } catch (const std::exception& error) {
            fmt::print("{}\n", error.what());
            ++failures;
            continue;
        }
        const Progress expected = ReadFacts(honest.Path / "corrected"), afterJump = ReadFacts(jumped.Path / "jumped"),
                       actual = ReadFacts(jumped.Path / "corrected");
        std::string differences;
        if (jump.Seconds < 0) {
            // The correction is a step forward, and counts as time that has passed for a wait that is shorter than
            // the jump, since that wait had to be cut to its length while the clock was wrong: the offline income
            // pays for that absence, at most once, the free gems may be taken once more, and the research end.
            const int maxTime = std::stoi(actual.at("offline minutes at most"));
            std::set<std::string> ignored;
            if (-jump.Seconds > maxTime * 60.0 && std::stoi(actual.at("offline minutes")) <= maxTime)
                ignored.insert({"offline minutes", "balance of Cash"});
            if (-jump.Seconds > std::stod(actual.at("longest research")))
                ignored.insert("research");
            const int moreFreeGems =
                std::stoi(actual.at("free gems taken")) - std::stoi(expected.at("free gems taken"));
            if (-jump.Seconds > FreeGemsCooldown && moreFreeGems == 1 &&
                std::stoll(actual.at("balance of Gems")) - std::stoll(expected.at("balance of Gems")) == FreeGemsReward)
                ignored.insert({"free gems taken", "balance of Gems"});
            differences = Differences(expected, actual, ignored);
        } else {
            // A step forward counts as an absence, and may end the period and every wait; but its correction, a step
            // back, pays and offers nothing.
            differences = Differences(afterJump, actual, {"offline minutes"});
            if (actual.at("offline minutes") != "0")
                differences += fmt::format("  offline minutes: {}\n", actual.at("offline minutes"));
        }
        fmt::print("{} {}, corrected: {}\n", way, jump.Name, differences.empty() ? "as an honest clock" : "differs");
        if (!differences.empty()) {
            fmt::print("{}", differences);
            ++failures;
        }
    }
    fmt::print("{} cases, {} failed\n", cases, failures);
    if (failures > 0)
        Fail("{} of {} cases of the clock failed", failures, cases);
}

} // namespace QuorvexGames::Stress
