#include "stress/Trials.h"

#include "data/DataManager.h"
#include "drive/Driver.h"
#include "engine/base/BigInteger.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "hangar/skins/ConfigSkin.h"
#include "hangar/skins/SkinManager.h"
#include "shop/PurchaseRestoration.h"
#include "stress/Child.h"
#include "stress/FailingDisk.h"
#include "stress/Progress.h"
#include "stress/Saves.h"
#include "stress/Situations.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <ranges>

namespace QuorvexGames::Stress {

using namespace Valdrune;

namespace {

using Json = nlohmann::ordered_json;

constexpr rlim_t HangSeconds = 120; ///< Of the processor's time.

struct Damage {
    enum class Kind {
        Content,
        Deleted,
        Unreadable,
        BothCopies, ///< The content in the file and in its copy in backup/.
        /// The folder as the release before backup/ left it, started once by this one, then the content in the file.
        FromOldRelease,
    };

    std::string File, What, Content;
    Kind Harm = Kind::Content;
    /// Whether a restart must show the progress of an undamaged one, but for the facts named in `Lost`; else it
    /// must only start and play, from the saves alone.
    bool KeepsProgress = false;
    std::set<std::string> Lost;
    /// Facts that must read so rather than as in the undamaged restart, since the records allow what was done to them.
    Progress Reads;

    std::string Name() const {
        return File + ": " + What + (KeepsProgress ? ", progress kept" : "") +
               (Reads.empty() ? "" : " but what it reads as");
    }
};

/// The members that a record may hold as null, by their paths as `CollectFields` names them, and what a restart then
/// shows. A null balance is a fresh one, and the old balance beside it is 0 in every file written since.
struct AllowedNull {
    const char* File;
    const char* Path;
    Progress Reads;
};
const AllowedNull AllowedNulls[] = {
    {"player_currency.json",
     "._entries[]._rawValue",
     {{"balance of Cash", "0"}, {"balance of Gems", "0"}, {"balance of TalentPoints", "0"}}},
    {"gameplay_data.json", "._levelArena", {}},
    {"skins_for_reward_data.json", "[].HashName", {}},
};

/// The files whose progress outlives being cut or deleted, since the folder keeps a copy of each.
constexpr const char* Kept[] = {"preferences.json", "BattlePassSave.json", "MergeGridStateData.json",
                                "player_currency.json"};

/// The facts of `CurrentProgress` that the preference store holds, all but the first-run flag, which the other records
/// restore.
const std::set<std::string> PreferenceFacts = {"Experience",
                                               "BuyPartLevel",
                                               "IncomeLevel",
                                               "BuyGridCellLevel",
                                               "PlayerGun",
                                               "PlayerTop",
                                               "PlayerBottom",
                                               "ExtraRobotPartsAmount",
                                               "BattlePassTutorialState",
                                               "BoostersTutorialState",
                                               "SkinsTutorialState",
                                               "HangarIntroduceState",
                                               "CurrentSkinID"};

/// By their path. The elements of a list share one, and so are damaged together.
void CollectFields(Json& value, const std::string& path, std::map<std::string, std::vector<Json*>>& fields) {
    fields[path].push_back(&value);
    if (value.is_structured())
        for (auto& member : value.items())
            CollectFields(member.value(), value.is_array() ? path + "[]" : path + "." + member.key(), fields);
}

/// Values of another kind than the sample's: text for a number, a number for text, a null, and for a text that spells
/// a whole number, such as a balance, others that do not.
std::vector<Json> OtherKinds(const Json& sample, bool withNull) {
    std::vector<Json> values;
    if (withNull)
        values.push_back(nullptr);
    if (sample.is_number_integer())
        values.push_back(sample.dump());
    if (sample.is_string()) {
        values.push_back(12);
        if (BigInteger::TryParse(sample.get<std::string>()))
            for (const char* text : {"536 976", "1e400", "0x10"})
                values.push_back(text);
    }
    return values;
}

/// Each field of a record that has a copy, given a value of another kind: the record is read from its copy.
void AddKindDamages(const std::string& file, const std::string& content, std::vector<Damage>& damages) {
    Json document = Json::parse(content);
    std::map<std::string, std::vector<Json*>> fields;
    CollectFields(document, "", fields);
    for (const auto& [path, places] : fields) {
        if (path.empty())
            continue;
        for (const Json& value : OtherKinds(*places.front(), true)) {
            Json damaged = document;
            std::map<std::string, std::vector<Json*>> copies;
            CollectFields(damaged, "", copies);
            for (Json* place : copies[path])
                *place = value;
            if (damaged == document)
                continue;
            Damage damage{file, fmt::format("{} = {:.40}", path, value.dump()), damaged.dump(), Damage::Kind::Content,
                          true};
            // Read from the file itself rather than from its copy.
            for (const AllowedNull& allowed : AllowedNulls)
                if (value.is_null() && file == allowed.File && path == allowed.Path)
                    damage.Reads = allowed.Reads;
            damages.push_back(damage);
        }
    }
}

/// A value of a kind that the store does not hold reads as missing for its key alone: the rest of the progress stays.
void AddKeptDamages(const std::string& file, const std::string& content, bool hasCopy, std::vector<Damage>& damages) {
    if (file != "preferences.json" && hasCopy)
        AddKindDamages(file, content, damages);
    if (std::ranges::find(Kept, file) == std::end(Kept))
        return;
    damages.push_back({file, "cut", content.substr(0, content.size() / 2), Damage::Kind::Content, true});
    damages.push_back({file, "cut after the first start since the old release", content.substr(0, content.size() / 2),
                       Damage::Kind::FromOldRelease, true});
    if (file != "preferences.json") {
        damages.push_back({file, "deleted", "", Damage::Kind::Deleted, true});
        return;
    }
    damages.push_back({file, "not readable, which stops the start", content, Damage::Kind::Unreadable});
    const Json document = Json::parse(content);
    for (const auto& [key, sound] : document.items())
        for (const Json& value :
             {Json(0.5), Json(2147483648), Json::object({{"a", 1}}), Json::array({1}), Json(), Json(true)}) {
            Json damaged = document;
            damaged[key] = value;
            damages.push_back(
                {file, fmt::format("{} = {}", key, value.dump()), damaged.dump(), Damage::Kind::Content, true, {key}});
        }
    // Of the kind that the key does not hold, which its last good copy has: nothing is lost.
    for (const auto& [key, sound] : document.items())
        for (const Json& value : OtherKinds(sound, false)) {
            Json damaged = document;
            damaged[key] = value;
            damages.push_back(
                {file, fmt::format("{} = {}", key, value.dump()), damaged.dump(), Damage::Kind::Content, true});
        }
    damages.push_back({file, "both copies cut", content.substr(0, content.size() / 2), Damage::Kind::BothCopies, true,
                       PreferenceFacts});
}

/// Whether this process can be kept from reading a file it may not read: root must first give up reading any file.
bool CanBeRefused(const std::filesystem::path& file) {
    if (geteuid() == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (syscall(SYS_capget, &header, data) == 0) {
            data[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
            syscall(SYS_capset, &header, data);
        }
    }
    const int opened = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened >= 0)
        close(opened);
    return opened < 0;
}

/// Applies it to a copy of the whole folder, its copies of the saves too.
void Harm(const Damage& damage, const std::filesystem::path& folder) {
    const auto file = folder / damage.File;
    if (damage.Harm == Damage::Kind::FromOldRelease) {
        std::filesystem::remove_all(folder / DataFolder::BackupFolder);
        std::filesystem::remove(folder / DataFolder::JournalName);
        Drive::Driver game({.DataFolder = folder});
        game.Start();
        game.Quit();
    }
    if (damage.Harm == Damage::Kind::Deleted)
        std::filesystem::remove(file);
    else
        WriteSaves(folder, {{damage.File, damage.Content}});
    if (damage.Harm == Damage::Kind::BothCopies)
        WriteSaves(folder / DataFolder::BackupFolder, {{damage.File, damage.Content}});
    if (damage.Harm == Damage::Kind::Unreadable) {
        std::filesystem::permissions(file, std::filesystem::perms::none);
        if (!CanBeRefused(file))
            Fail("this process reads any file");
    }
}

/// In a process of its own, which gives up what it must for that.
bool CanRefuseFiles() {
    return Child([] {
               const TempFolder folder;
               WriteSaves(folder.Path, {{"secret", "text"}});
               std::filesystem::permissions(folder.Path / "secret", std::filesystem::perms::none);
               if (!CanBeRefused(folder.Path / "secret"))
                   std::exit(1);
           })
        .Succeeded();
}

/// The values that a field of that kind may hold and the game never writes.
std::vector<Json> OutOfRange(const Json& value) {
    if (value.is_number())
        return {-1, 0, 1, 37, INT_MAX, INT_MIN};
    if (value.is_boolean())
        return {true, false};
    if (value.is_string())
        return {"", "<no such thing", "-5", std::string(400, '9'), "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"};
    if (!value.is_array())
        return {};
    Json longer = Json::array();
    for (int copy = 0; copy < 5; ++copy)
        longer.insert(longer.end(), value.begin(), value.end());
    return {Json::array(), longer, Json::array({nullptr})};
}

void AddDamages(const std::string& file, const std::string& content, std::vector<Damage>& damages) {
    damages.push_back({file, "empty", ""});
    damages.push_back({file, "cut", content.substr(0, content.size() / 2)});
    damages.push_back({file, "a number", "7"});
    damages.push_back({file, "null", "null"});

    Json document = Json::parse(content);
    std::map<std::string, std::vector<Json*>> fields;
    CollectFields(document, "", fields);
    for (const auto& [path, places] : fields) {
        const Json& sample = *places.front();
        std::vector<Json> values = OutOfRange(sample);
        // Any other file is refused whole for one field of the wrong type, like one that is cut.
        if (!sample.is_structured() && (file == "preferences.json" || path == fields.rbegin()->first))
            values.push_back(sample.is_string() ? Json(1) : Json("text"));
        for (const Json& value : values) {
            Json damaged = document;
            std::map<std::string, std::vector<Json*>> copies;
            CollectFields(damaged, "", copies);
            for (Json* place : copies[path])
                *place = value;
            if (damaged != document)
                damages.push_back({file, fmt::format("{} = {:.40}", path, value.dump()), damaged.dump()});
        }
    }
}

/// Through the game's own code, the files that play by touch seldom or never writes: ads watched for a skin, a restored
/// purchase that waits for the boosters tutorial, and the remote values that a player may put into the folder.
void LeaveTheRareFiles() {
    DataManager& data = DataManager::Instance();
    if (!data.Read(SkinsForRewardFile))
        for (const auto& skin : ConfigSkinManager::Instance()._skinConfigs)
            if (skin->_isSkinForReward && skin->_targetAdsAmount > 1) {
                SkinManager::Instance().CountAdFor(*skin, 2);
                break;
            }
    auto& pending = *data.Get<Shops::PendingRewardsContainer>();
    if (pending.Entries().empty())
        pending.Get("valdrune.no_ads_bundle").SetComplete(false);
    if (!DataFolder::Instance().Read("remote_config.json"))
        DataFolder::Instance().Replace("remote_config.json",
                                       R"({"inter_timer": 60, "first_inter_timer": 120, "enable_banner": true})");
}

/// Plays for a while, so that the folder has whatever files the game writes, those of later features too.
void LeaveSaves(const std::filesystem::path& folder) {
    WriteSaves(folder, AdvancedSaves(0));
    Drive::Driver game({.DataFolder = folder});
    game.Start();
    game.GoHome();
    ClaimTheBattlePass(game);
    TakeTheTour(game);
    for (int round = 0; round < 30; ++round) {
        game.Monkey(60);
        game.GoHome();
    }
    LeaveTheRareFiles();
    StartAMatch(game); // Quitting it leaves one more.
    game.Quit();
}

void PlayFrom(const std::filesystem::path& folder) {
    const rlimit limit{HangSeconds, HangSeconds};
    setrlimit(RLIMIT_CPU, &limit);
    Drive::Driver game({.DataFolder = folder});
    game.WallNow += std::chrono::hours(3);
    game.Start();
    game.GoHome();
    TakeTheTour(game);
    game.Monkey(30);
    game.Quit();
}

/// The files of the saves whose reads fail on a disk: a record, its copy, the preferences, the journal and the
/// installation's id.
constexpr const char* FailingReads[] = {"MergeGridStateData.json", "backup/MergeGridStateData.json", "preferences.json",
                                        "saves.journal", "installation_id.txt"};

std::string FailingReadName(std::string_view file) {
    return fmt::format("an input/output error at {}", file);
}

/// What stands at each name below the folder: its kind, inode, size and time of change, and a file's checksum (FNV-1a,
/// 64 bits) or why it cannot be read.
FolderEntries Checksums(const std::filesystem::path& folder) {
    FolderEntries checksums;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat status{};
        lstat(entry.path().c_str(), &status);
        std::string what = fmt::format("{:o} {} {} {}.{:09}", status.st_mode, status.st_ino, status.st_size,
                                       status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
        if (S_ISREG(status.st_mode)) {
            std::uint64_t digest = 0xcbf29ce484222325;
            const int file = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
            char block[16384];
            long count = file < 0 ? -1 : 0;
            while (file >= 0 && (count = read(file, block, sizeof block)) > 0)
                for (const char byte : std::string_view(block, count))
                    digest = (digest ^ std::uint8_t(byte)) * 0x100000001b3;
            what +=
                count < 0 ? fmt::format(" cannot be read: {}", std::strerror(errno)) : fmt::format(" {:016x}", digest);
            if (file >= 0)
                close(file);
        }
        checksums[entry.path().lexically_relative(folder).string()] = std::move(what);
    }
    return checksums;
}

/// On a btrfs disk, one data block of the file overwritten, so that reading it fails with EIO as on a failing disk:
/// the game must end its start with exit 1 and a line that names the file and the cause, and leave every file as it
/// was. In a process of its own, which has the disk in a mount namespace of its own; it prints what it saw.
bool FailingRead(const std::filesystem::path& source, const std::string& file) {
    const std::string name = FailingReadName(file);
    if (const std::optional<std::string> unavailable = FailingDisk::Unavailable()) {
        fmt::print("{}: skipped: {}\n", name, *unavailable);
        return true;
    }
    return Child([&] {
               FailingDisk disk;
               const auto folder = disk.Root() / "saves";
               std::filesystem::copy(source, folder, std::filesystem::copy_options::recursive);
               disk.Damage(std::filesystem::path("saves") / file);
               const auto before = Checksums(folder);
               const std::string expected = fmt::format("cannot read {}: Input/output error", (folder / file).string());
               if (before.at(file).find("cannot be read: Input/output error") == std::string::npos)
                   Fail("{}: the damaged file reads: {}", name, before.at(file));
               const TempFolder home;
               const Exit exit = StartAs(geteuid(), folder, home.Path);
               const auto after = Checksums(folder);

               std::vector<std::string> faults;
               if (exit.Code != 1)
                   faults.push_back(exit.Code ? fmt::format("the game exited with {}, not 1", *exit.Code)
                                              : std::string("the game did not end its start"));
               // The line that names it, after what the log says before.
               const std::size_t at = exit.Errors.find(expected);
               const std::size_t begins = at == std::string::npos ? 0 : exit.Errors.rfind('\n', at) + 1;
               const std::string said = exit.Errors.substr(begins, exit.Errors.find('\n', begins) - begins);
               if (at == std::string::npos)
                   faults.push_back(fmt::format("it wrote no line \"{}\"", expected));
               std::ranges::move(ChangesBetween(before, after), std::back_inserter(faults));
               if (faults.size() > 8)
                   faults.resize(8), faults.emplace_back("...");
               if (!faults.empty())
                   Fail("FAILED {}: {} (it said \"{}\")", name, fmt::join(faults, "; "), said);
               fmt::print("{}: exit {}, \"{}\", the checksums of all {} entries equal before and after\n", name,
                          *exit.Code, said, before.size());
           })
        .Succeeded();
}

} // namespace

void RunDamage(std::uint64_t seed, int stride, std::string_view filter) {
    setenv("LC_ALL", "de_DE.UTF-8", 1); // So that there is a record of consent too.
    const TempFolder source;
    if (!Child([&] { LeaveSaves(source.Path); }).Succeeded())
        Fail("could not make the saves");
    const Saves sound = ReadSaves(source.Path);
    std::vector<Damage> damages;
    for (const auto& [file, content] : sound)
        AddDamages(file, content, damages);
    std::vector<std::string> withoutCopy;
    for (const auto& [file, content] : sound) {
        const bool hasCopy = std::filesystem::exists(source.Path / DataFolder::BackupFolder / file);
        if (!hasCopy)
            withoutCopy.push_back(file);
        AddKeptDamages(file, content, hasCopy, damages);
    }
    std::erase_if(damages, [&](const Damage& damage) { return damage.Name().find(filter) == std::string::npos; });

    std::optional<Progress> undamaged;
    const bool canRefuse = CanRefuseFiles();
    int tried = 0, failed = 0, kept = 0, skipped = 0;
    for (std::size_t index = seed % stride; index < damages.size(); index += stride, ++tried) {
        const Damage& damage = damages[index];
        if (damage.Harm == Damage::Kind::Unreadable && !canRefuse) {
            ++skipped;
            continue;
        }
        if (damage.Harm == Damage::Kind::Unreadable) {
            // The start names the file and the cause, and changes nothing.
            const TempFolder copy;
            std::filesystem::copy(source.Path, copy.Path, std::filesystem::copy_options::recursive);
            const std::string expected =
                fmt::format("cannot read {}: Permission denied", (copy.Path / damage.File).string());
            const bool isRefused = Child([&] {
                                       Harm(damage, copy.Path);
                                       try {
                                           Drive::Driver game({.DataFolder = copy.Path});
                                           game.Start();
                                       } catch (const std::exception& error) {
                                           std::exit(error.what() == expected ? 0 : 1);
                                       }
                                       std::exit(1);
                                   }).Succeeded();
            std::filesystem::permissions(copy.Path / damage.File, std::filesystem::perms::owner_read);
            if (!isRefused || ReadSaves(copy.Path) != sound ||
                std::filesystem::exists(copy.Path / (damage.File + ".unreadable"))) {
                fmt::print(stderr, "FAILED {}: the start did not stop with \"{}\", or changed the saves\n",
                           damage.Name(), expected);
                ++failed;
            }
            continue;
        }
        if (damage.KeepsProgress) {
            if (!undamaged)
                undamaged = ProgressAfterRestart(source.Path, "no damage");
            ++kept;
            try {
                const Progress seen = ProgressAfterRestart(source.Path, damage.Name(), true,
                                                           [&](const auto& copy) { Harm(damage, copy); });
                Progress expected = *undamaged;
                for (const auto& [fact, reads] : damage.Reads)
                    expected[fact] = reads;
                if (const std::string lost = Differences(expected, seen, damage.Lost); !lost.empty()) {
                    fmt::print(stderr, "FAILED {}: the progress differs from that of an undamaged restart:\n{}",
                               damage.Name(), lost);
                    ++failed;
                }
            } catch (const std::exception& error) {
                fmt::print(stderr, "FAILED {}: {}\n", damage.Name(), error.what());
                ++failed;
            }
            continue;
        }
        const TempFolder folder;
        Saves saves = sound;
        saves[damage.File] = damage.Content;
        WriteSaves(folder.Path, saves);
        if (!Child([&] { PlayFrom(folder.Path); }).Succeeded()) {
            const auto kept = std::filesystem::temp_directory_path() / fmt::format("valdrune-damaged-{}", index);
            std::filesystem::remove_all(kept);
            std::filesystem::create_directory(kept);
            WriteSaves(kept, saves);
            fmt::print(stderr, "FAILED {} (the files are in {})\n", damage.Name(), kept.string());
            ++failed;
        }
    }
    // Then the situations, one in `stride` on from the damages.
    std::vector<std::string> names;
    for (const auto& [file, content] : sound)
        names.push_back(file);
    std::vector<Situation> situations = Situations(names);
    std::erase_if(situations,
                  [&](const Situation& situation) { return situation.Name.find(filter) == std::string::npos; });
    int situationsTried = 0;
    std::size_t index = seed % stride;
    while (index < damages.size())
        index += stride;
    for (index -= damages.size(); index < situations.size(); index += stride, ++situationsTried) {
        const Situation& situation = situations[index];
        if (!undamaged)
            undamaged = ProgressAfterRestart(source.Path, "no damage");
        const TempFolder outer;
        const auto folder = outer.Path / "saves";
        std::filesystem::copy(source.Path, folder, std::filesystem::copy_options::recursive);
        try {
            if (const std::string fault = situation.Try(folder, *undamaged); !fault.empty()) {
                fmt::print(stderr, "FAILED {}: {}\n", situation.Name, fault);
                ++failed;
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "FAILED {}: {}\n", situation.Name, error.what());
            ++failed;
        }
    }
    if (situationsTried > 0)
        fmt::print("{} of {} situations: another user's files, things in the way, a huge record, plain journals\n",
                   situationsTried, situations.size());
    // Then the reads that fail on a disk, one in `stride` on from the situations.
    std::vector<std::string> failingReads;
    for (const char* file : FailingReads)
        if (FailingReadName(file).find(filter) != std::string::npos)
            failingReads.emplace_back(file);
    for (index -= situations.size(); index < failingReads.size(); index += stride)
        failed += !FailingRead(source.Path, failingReads[index]);
    fmt::print("{} of {} damages to {} files: {}\n", tried, damages.size(), sound.size(),
               fmt::join(std::views::keys(sound), " "));
    fmt::print("{} of them had to keep the progress of an undamaged restart{}\n", kept,
               skipped ? fmt::format("; {} skipped, since this process reads any file", skipped) : "");
    if (!withoutCopy.empty())
        fmt::print("files without a copy, whose fields were not given values of another kind: {}\n",
                   fmt::join(withoutCopy, " "));
    if (failed > 0)
        Fail("the game did not stand {} of them", failed);
}

} // namespace QuorvexGames::Stress
