/*
 * Covers what the player owns and equips: filling slots, the inventory screen, the slot sold for
 * gems, damaged saves, and the splitting of booster packs. The first tests act through the manager
 * or by taps and then compare slots, card states and texts, often again after a relaunch to show
 * that the saves hold the same. The later ones call the pack converter and its settings directly,
 * where the limits of sizes and shares matter.
 */
#include "boosters/BoostersContainer.h"
#include "boosters/config/BoosterPackIconsConfig.h"
#include "boosters/packs/RewardConverter.h"
#include "boosters/views/BoosterItemView.h"
#include "data/GameDataContainer.h"
#include "data/currencies/Treasury.h"
#include "engine/storage/Serialize.h"
#include "support/game/BoostersTest.h"
#include "ui/windows/UIManager.h"

#include <set>

namespace QuorvexGames::Testing {
namespace {

using enum BoosterItemState;

class BoosterInventoryTest : public BoostersTest {
protected:
    static BoosterItemState StateOf(BoosterType type) {
        return Manager().BoostersContainer->GetBoosterItem(type)->State();
    }

    // Goes in through a slot of the main screen and then changes to the inventory tab.
    void OpenInventory() { Play("wait 0.5\ntap BoosterSlots/Slot1\nwait 0.5\ntap InventoryTab\nwait 0.3"); }
};

TEST_F(BoosterInventoryTest, RewardsFillTheFreeSlotsAndSurviveARestart) {
    EXPECT_EQ(StateOf(Shield), Empty);
    EXPECT_EQ(StateOf(BonusAuxiliaryDrone), Hidden);
    // Adding needs an entry that unlocking creates; without one it is logged and nothing is
    // stored.
    Inventory().Add(Shield, 5);
    EXPECT_EQ(Logged.Count("type=Shield is missing in BoostersCache"), 1);
    // Random is no booster that can be owned, so this gives one error and no entry.
    Manager().UnlockBooster(Random, 5);
    EXPECT_EQ(Logged.Take(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(Inventory().GetEntries().empty());

    // Shield comes twice and ends at 6 in one slot. With two slots, EMField is left over.
    for (const BoosterType type : {Shield, Shield, BonusAuxiliaryDrone, EMField})
        Manager().UnlockBooster(type, 3);
    // Added to the 3 already there, this would wrap around; the amount stops at the maximum
    // instead.
    Manager().UnlockBooster(EMField, UINT32_MAX);
    // The first run checks the live state, the second the state loaded after a relaunch.
    for (int run = 0; run < 2; ++run, Launch()) {
        EXPECT_EQ(Equipped(), (std::vector{Shield, BonusAuxiliaryDrone}));
        EXPECT_EQ(Inventory().GetAmount(EMField), UINT32_MAX);
        EXPECT_EQ(StateOf(BonusAuxiliaryDrone), CurrentlyEquipped);
        EXPECT_EQ(StateOf(EMField), NoFreeSlots);
        // EMField alone counts as new, as the other two went straight into slots.
        EXPECT_EQ(Manager().BoostersContainer->CheckForNewBoosters(), 1);
        EXPECT_EQ(TextOf("BoosterSlots/Slot1/Button/Face/Filled/Amount"), "6");
    }
}

TEST_F(BoosterInventoryTest, TapsEquipAndUnequip) {
    for (const BoosterType type : {Shield, Pyromancer, EMField})
        Manager().UnlockBooster(type, 2);
    OpenInventory();
    // Both slots are taken, so the tap just selects the card: its description appears and its mark
    // as new stays.
    Game.Tap("EMField/Use");
    EXPECT_EQ(Equipped(), (std::vector{Shield, Pyromancer}));
    EXPECT_EQ(TextOf("Description/Name"), "EM Field");
    EXPECT_TRUE(Game.IsOnScreen("EMField/New"));

    // Use on an equipped booster takes it off again, which frees a slot for EMField.
    Game.Tap("Shield/Use");
    EXPECT_EQ(TextOf("Description/Name"), "");
    EXPECT_EQ(StateOf(EMField), CanEquip);
    // EMField goes into the first slot, the tap on the second empties it, and the last tap meets a
    // card that is hidden because its booster was never unlocked.
    Play("tap EMField/Use\ntap Slots/Slot2\ntap BonusAuxiliaryDrone/Use");
    EXPECT_EQ(Equipped(), (std::vector{EMField, None}));
    EXPECT_FALSE(Game.IsOnScreen("EMField/New"));
    EXPECT_EQ(TextOf("Description/Name"), "") << "a hidden card tells nothing";
    EXPECT_EQ(Data().Get<GameDataContainer>()->BoostersAmount(), 1);

    Game.Tap("FrostTouch/Get");
    EXPECT_EQ(UIManager::Instance().CurrentWindow(), WindowType::Shop);
}

TEST_F(BoosterInventoryTest, TheThirdSlotIsBoughtOnceForGems) {
    for (const BoosterType type : {Shield, Pyromancer, EMField})
        Manager().UnlockBooster(type, 2);
    EXPECT_FALSE(Game.IsOnScreen("BoosterSlots/Slot3"));
    // One gem short of the price, so the tap leads to the shop and the slots stay at two.
    Data().GetTreasury().Add(MoneyType::Gems, 149);
    OpenInventory();
    Game.Tap("Slots/Slot3");
    EXPECT_EQ(UIManager::Instance().CurrentWindow(), WindowType::Shop);
    EXPECT_EQ(Equipped().size(), 2u);

    Data().GetTreasury().Add(MoneyType::Gems, 200);
    Play("wait 0.3\ntap Shop/Header/Line/Close");
    OpenInventory();
    // The second tap must not buy again. The price is 150: 349 gems become 199, which would still
    // pay for another slot.
    Play("tap Slots/Slot3\ntap Slots/Slot3\ntap EMField/Use");
    EXPECT_EQ(Events("booster_shop").size(), 1u);
    Launch();
    EXPECT_EQ(Data().GetTreasury().Get(MoneyType::Gems), 199);
    EXPECT_EQ(Equipped(), (std::vector{Shield, Pyromancer, EMField}));
    EXPECT_TRUE(Game.IsOnScreen("BoosterSlots/Slot3"));
}

TEST_F(BoosterInventoryTest, SavesThatDisagreeGiveNoFreeBoosters) {
    Game.Quit();
    // One booster with an amount of 0 and one with 1. The slots below name both and a type 1000
    // that is not owned, so just the middle slot keeps its booster.
    WriteFile("boosters_data.json", R"({"_entries": [{"_id": 80, "_amount": 0}, {"_id": 90, "_amount": 1}]})");
    WriteFile("booster_slots.json",
              R"({"_unlockedSlots": 1, "_slots": [{"_type": 80}, {"_type": 90}, {"_type": 1000}]})");
    Launch();
    EXPECT_EQ(Equipped(), (std::vector{None, AuxiliaryDrone, None}));

    // Quitting writes what is pending, so the files are replaced after it and read at the next
    // launch.
    Game.Quit();
    std::filesystem::remove_all(Folder.Path / "backup"); // Else the last good slots come back.
    WriteFile("booster_slots.json", R"({"_unlockedSlots": 0, "_slots": []})");
    Launch();
    EXPECT_EQ(Equipped(), (std::vector{None, None}));

    // Boosters of no type fill no empty slot, and the match starts without them.
    Game.Quit();
    // Id 0 is None, the same value that marks an empty slot.
    WriteFile("boosters_data.json", R"({"_entries": [{"_id": 0, "_amount": 5}]})");
    Launch();
    Enter(GameMode::DeathMatch);
    Game.Until([] { return Match().IsGameplay; }, 5, "the start");
    Game.Wait(2);
    EXPECT_EQ(Match().GameDataContainer->BoostersAmount(), 0);
}

TEST_F(BoosterInventoryTest, PacksAddUpWithinTheirShares) {
    const auto openMany = [] {
        std::set<BoosterType> seen;
        for (const std::uint32_t size : {0u, 1u, 2u, 3u, 4u, 5u, 10u, 33u, 150u, UINT32_MAX}) {
            for (int i = 0; i < 40; ++i) {
                std::set<BoosterType> types;
                // Wider than the counts, so that a wrong sum near the maximum cannot wrap around
                // and look right.
                std::uint64_t total = 0;
                for (const auto& [type, count] : Manager().PacksConverter().OpenBoostersPack(size)) {
                    EXPECT_TRUE(types.insert(type).second);
                    // Each type gets between a fifth and a half of the pack, the half rounded up:
                    // 33 boosters allow 6 to 17 of a type, and small packs at least 1.
                    EXPECT_GE(count, std::max(size / 5, 1u)) << size;
                    EXPECT_LE(count, size / 2 + size % 2) << size;
                    total += count;
                }
                EXPECT_EQ(total, size);
                EXPECT_GE(types.size(), std::min(size, 2u));
                // A pack of 2 holds two types, one of 3 also two, one of 4 up to three, and from 5
                // on the limit is four.
                EXPECT_LE(types.size(), size <= 2 ? size : std::min(size - 1, 4u));
                seen.merge(types);
            }
        }
        return seen;
    };
    // Over 400 packs, six types turn up; the bonus drone joins as the seventh once it has been
    // unlocked.
    const auto ordinary = openMany();
    EXPECT_EQ(ordinary.size(), 6u);
    EXPECT_FALSE(ordinary.contains(BonusAuxiliaryDrone));
    Manager().UnlockBooster(BonusAuxiliaryDrone, 1);
    EXPECT_EQ(openMany().size(), 7u);
}

TEST_F(BoosterInventoryTest, SettingsThatCannotSplitAPackAreRefused) {
    // Packs hold two to four types. Two shares of at most 40 reach 80 and never 100; four of at
    // least 30 make 120. The other two have a minimum above the maximum and a minimum of no types.
    for (const char* json :
         {R"({"_ratio": [20, 40]})", R"({"_ratio": [30, 50]})", R"({"_distinctLots": {"_min": 3, "_max": 2}})",
          R"({"_distinctLots": {"_min": 0, "_max": 2}})"}) {
        BoosterPackSettings settings;
        EXPECT_ANY_THROW(FromJson(settings, json, "packs", Reading::Config)) << json;
    }
    ConfigBoosterManager tooFewTypes;
    // Ordinary packs leave out the bonus drone, so three types remain for packs of up to four.
    tooFewTypes._boosters = {ConfigOf(Shield), ConfigOf(EMField), ConfigOf(Pyromancer), ConfigOf(BonusAuxiliaryDrone)};
    EXPECT_ANY_THROW(tooFewTypes.Validate());
}

TEST_F(BoosterInventoryTest, APackIsPicturedByTheHighestThresholdThatItReaches) {
    BoosterPackIconsConfig config;
    // Out of order on purpose of the check: the answer must come from the thresholds and not from
    // their position. 9 gets the picture of 5, 10 already its own, 100 that of 30, and 3 reaches
    // none.
    config._icons = {{30, "booster_pack_3"}, {5, "booster_pack_1"}, {10, "booster_pack_2"}};
    EXPECT_FALSE(config.GetIcon(3));
    EXPECT_EQ(config.GetIcon(9).Name, "booster_pack_1");
    EXPECT_EQ(config.GetIcon(10).Name, "booster_pack_2");
    EXPECT_EQ(config.GetIcon(100).Name, "booster_pack_3");
}

} // namespace
} // namespace QuorvexGames::Testing
