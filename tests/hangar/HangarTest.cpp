/*
 * Plays the hangar through taps, drags and save files, then checks the skin list, the robot's
 * material and what was saved. Most tests begin with Enter, and a second Enter within a test acts
 * as a restart that reads back what the first run saved. A skin can be worn, tried for a while, or
 * earned by watching ads; the checks keep these apart by comparing the look of the robot with the
 * saved choice and the state of each card.
 */
#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/PartBottom.h"
#include "combat/parts/PartGun.h"
#include "combat/parts/PartTop.h"
#include "core/bus/EventManager.h"
#include "data/GameDataContainer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelPicture.h"
#include "hangar/garage/HangarManager.h"
#include "hangar/garage/HangarWindow.h"
#include "hangar/robot/PlayerRobotView.h"
#include "hangar/skins/ConfigSkin.h"
#include "hangar/skins/SkinItem.h"
#include "hangar/skins/SkinManager.h"
#include "platform/LocalServices.h"
#include "platform/ads/LocalAds.h"
#include "support/game/MergeTest.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Testing {
namespace {

using Ids = std::vector<std::string>;

class HangarTest : public MergeTest {
protected:
    // The navigation file has to be in place before the launch that reads it. The final wait lets
    // the screen settle before a test looks up cards or taps them.
    void Enter() {
        WriteFile("navigation_data.json", R"({"_activeTabs":[200,210,220]})");
        Launch();
        Play("tap HangarTab\nwait 1.5");
    }

    static HangarWindow& Screen() { return *UIManager::Instance().Get<HangarWindow>(); }
    // The child's name is the skin id. The result is dereferenced unchecked, so the hangar must be
    // open and the id must be one that has an entry.
    static SkinItem& Entry(std::string_view id) {
        return Screen()._skinItemsContainer->GetObject().FindChild(id)->RequireComponent<SkinItem>();
    }
    static void Unlock(std::string_view id) { SkinManager::Instance().UnlockSkin(&Entry(id).Config()); }

    // Ids come in the order of the hierarchy, which lets a test check the sorting. An entry that
    // is hidden does not appear, as with the dragon before it is unlocked.
    static Ids Listed() {
        Ids ids;
        for (const SkinItem* entry : Screen()._skinItemsContainer->GetObject().GetComponentsInChildren<SkinItem>())
            ids.push_back(entry->Config()._skinId);
        return ids;
    }

    /// The skin whose material the robot on show has.
    static std::string Look() {
        // One renderer of the top part stands for the whole robot. The comparison is by material
        // identity, and a material that no skin config names counts as the default look.
        const MaterialPtr& worn =
            Merge()._playerRobotView->Top->GetObject().GetComponentInChildren<MeshRenderer>()->SharedMaterial;
        for (const auto& skin : ConfigSkinManager::Instance()._skinConfigs)
            if (worn == Material::Named(skin->_skinMaterial))
                return skin->_skinId;
        return "default";
    }
};

TEST_F(HangarTest, AnUnlockedSkinIsListedCountedAsNewAndWornUntilTakenOff) {
    Enter();
    EXPECT_EQ(Screen()._textUnlockedSkinsAmount->Text(), "10/16");
    EXPECT_EQ(std::ranges::count(Listed(), "dragon"), 0) << "the shop's skin is hidden until it is bought";

    // Golden is unlocked twice but counts once, so 10 becomes 12. The total grows from 16 to 17
    // because the dragon joins the list.
    for (const char* id : {"dragon", "golden", "golden"})
        Unlock(id);
    const Ids listed = Listed();
    // Golden stands before dragon although it was unlocked later, so the list does not follow the
    // order of unlocking. The locked military comes after both.
    EXPECT_EQ(Ids(listed.begin() + 9, listed.begin() + 13), (Ids{"angelic", "golden", "dragon", "military"}));
    EXPECT_EQ(Screen()._textUnlockedSkinsAmount->Text(), "12/17");

    // The cards tapped next have to be scrolled into view first.
    Screen()._skinsScrollRect->SetNormalizedPosition({0, 0.3f});
    Play("wait 0.2\ntap military/Card/Use\nwait 0.5");
    EXPECT_EQ(Look(), "default") << "it is locked";
    Play("tap golden/Card/Use\nwait 0.5");
    EXPECT_EQ(Look(), "golden");
    EXPECT_EQ(Data().Get<GameDataContainer>()->Skin(), 1);

    // Starting at -1 keeps a notification that never came from passing as a count of 0.
    int badge = -1;
    HangarManager::Instance().CountResearchableTalents = [] { return 2; };
    HangarManager::Instance().NotificationChanged.Subscribe(&Owner, [&](int count) { badge = count; });
    Play("tap HangarWindow/Header/Line/Close\nwait 0.5");
    // Golden stopped being new when it was put on, so one new skin and the two stubbed talents
    // make 3. Opening the hangar clears the badge.
    EXPECT_EQ(badge, 3) << "the dragon and two talents";
    Play("tap HangarTab\nwait 0.5");
    EXPECT_EQ(badge, 0);

    // From here on the state comes from the saves: the worn skin and the mark on the new one must
    // both survive the launch.
    Enter();
    EXPECT_EQ(Look(), "golden");
    EXPECT_TRUE(Entry("dragon").IsNew());
    Screen()._skinsScrollRect->SetNormalizedPosition({0, 0.3f});
    // Use on the skin already worn takes it off. Golden stays owned, so its card offers to equip
    // it again instead of locking.
    Play("wait 0.2\ntap golden/Card/Use\nwait 0.5");
    EXPECT_EQ(Look(), "default");
    EXPECT_EQ(Entry("default").State(), SkinItemState::Equipped);
    EXPECT_EQ(Entry("golden").State(), SkinItemState::Equip);
}

TEST_F(HangarTest, ATriedSkinComesOffWhicheverWayTheHangarIsLeft) {
    Enter();
    for (const char* way : {"MergeTab", "BattlePassTab"}) {
        Play("tap honey/Card/ForAds/Try\nwait 0.5");
        EXPECT_EQ(Look(), "honey");
        // A trial changes the robot but not the saved choice, so there is something to go back to.
        EXPECT_EQ(Data().CurrentSkinID.Get(), "default");
        // Trying zaly replaces the trial of honey, and the tab is tapped straight after it.
        // Leaving must bring back the saved skin, not the one tried before.
        Play(fmt::format("tap zaly/Card/ForAds/Try\ntap {}\nwait 1\ntap HangarTab\nwait 0.5", way));
        EXPECT_EQ(Look(), "default") << way;
        EXPECT_EQ(Entry("default").State(), SkinItemState::Equipped) << way;
        EXPECT_EQ(HangarManager::Instance().CurrentTempSkin(), nullptr) << way;
    }
}

TEST_F(HangarTest, OnlyWatchedAdsCountTowardsASkinWhichIsThenPutOn) {
    Enter();
    Play("tap honey/Card/ForAds/Watch\nwait 1");
    // Closing the ad early must not count. The next one runs to its end, which gives honey exactly
    // 1.
    Platform::LocalServices::Instance().Ads.Close();
    Play("wait 3\ntap zaly/Card/ForAds/Try\ntap honey/Card/ForAds/Watch\nwait 4");
    EXPECT_EQ(SkinManager::Instance().AdsWatchedFor(Entry("honey").Config()), 1);
    EXPECT_EQ(Screen()._skinsForRewardProgressText->Text(), "0/3") << "the panel is about the skin that is tried";
    EXPECT_FALSE(Entry("zaly")._watchRewardButton->IsInteractable());

    Enter();
    int unlocks = 0;
    SkinManager::Instance().OnSkinUnlock.Subscribe(&Owner, [&] { ++unlocks; });
    // One ad left honey locked before this launch, and one more unlocks it now, so the earlier
    // count must have been saved.
    Play("wait 1\ntap honey/Card/ForAds/Try\ntap TryOn/Unlock\nwait 4\ntap MergeTab\nwait 0.5");
    EXPECT_EQ(unlocks, 1);
    // The same way out that ends a trial leaves this skin on, because it is now owned. Being worn
    // at once, it is not listed as new either.
    EXPECT_EQ(Look(), "honey");
    EXPECT_EQ(SkinManager::Instance().UnlockedSkins(), (Ids{"default", "honey"}));
    EXPECT_EQ(SkinManager::Instance().NewSkins(), Ids{});
}

TEST_F(HangarTest, SavesFromOtherCataloguesStillGiveASkin) {
    // An id that no config has must fall back to the default skin instead of leaving no card
    // equipped.
    WriteFile("preferences.json", R"({"CurrentSkinID":"withdrawn"})");
    Enter();
    EXPECT_EQ(Entry("default").State(), SkinItemState::Equipped);

    // Counts of 9 are more than these skins need, and they are settled while loading: both get
    // unlocked, the second ends up worn and the first is simply owned.
    WriteFile("skins_for_reward_data.json",
              R"([{"HashName":"honey","CurrentAdAmount":9},{"HashName":"zaly","CurrentAdAmount":9}])");
    Enter();
    EXPECT_EQ(SkinManager::Instance().UnlockedSkins(), (Ids{"default", "honey", "zaly"}));
    EXPECT_EQ(Look(), "zaly");
    EXPECT_EQ(Entry("honey").State(), SkinItemState::Equip);
}

// A card once showed a robot of other parts in other colours than the one that wore its skin.
TEST_F(HangarTest, EveryCardPicturesTheRobotAsItLooksWearingThatSkin) {
    Enter();
    PlayerRobotView& robot = *Merge()._playerRobotView;
    // The order bottom, top, guns has to match the order of the picture's subjects, since the two
    // lists are compared index by index below.
    std::vector<const PartBase*> parts{&*robot.Bottom, &*robot.Top};
    for (const auto& gun : robot.Guns)
        parts.push_back(&*gun);
    // With equal counts, a skin without a card cannot slip through the loop unnoticed.
    ASSERT_EQ(HangarManager::Instance().SkinItems().size(), ConfigSkinManager::Instance()._skinConfigs.size());
    for (const Ref<SkinItem>& entry : HangarManager::Instance().SkinItems()) {
        const ConfigSkin& skin = entry->Config();
        // The live robot is dressed directly, so locked skins are compared as well.
        robot.UpdateSkin(skin);
        const ModelPicture card = SkinPicture::Dressed(skin, ConfigMergeSettings::Instance().GetPlayerRobotConfig());
        ASSERT_EQ(card.Subjects.size(), parts.size()) << skin._skinId;
        for (std::size_t index = 0; index < parts.size(); ++index) {
            const ModelPicture::Subject& pictured = card.Subjects[index];
            const auto& renderers = parts[index]->MeshRenderers();
            // A part can have several renderers; one of them with the pictured material is enough.
            EXPECT_TRUE(std::ranges::any_of(
                renderers, [&](const auto& renderer) { return renderer->SharedMaterial == pictured.Finish; }))
                << skin._skinId << ", part " << index;
            // Only nodes whose names start with "skin_" and which the live part also has are
            // compared. Such a node must be active exactly when the picture reveals it, and a name
            // revealed twice would fail for an active node.
            for (const Model::Node& node : pictured.Shown->Nodes)
                if (const GameObject* live = parts[index]->GetObject().FindChild(node.Name);
                    live && node.Name.starts_with("skin_"))
                    EXPECT_EQ(live->IsActiveInHierarchy(), std::ranges::count(pictured.Revealed, node.Name) == 1)
                        << skin._skinId << ": " << node.Name;
        }
        const auto images = entry->GetObject().GetComponentsInChildren<Image>();
        EXPECT_TRUE(std::ranges::any_of(images, [&](const Image* image) { return image->Sprite == skin.Icon(); }));
    }
}

TEST_F(HangarTest, TheRobotTurnsWithADragAndThePlayerIsRenamed) {
    Enter();
    const auto yaw = [] { return Merge()._playerRobotView->GetTransform().Euler().y; };
    const float facing = yaw();
    const Vec2 robot = Game.Require("Turntable");
    Game.Drag(robot, robot + Vec2(100, 0));
    Game.Wait(1);
    // A drag of 100 to the right turns the robot by -60 degrees, or 0.6 per unit. Leaving the
    // screen and coming back restores the first angle.
    EXPECT_NEAR(yaw(), facing - 60, 1);
    Play("tap MergeTab\nwait 0.5\ntap HangarTab\nwait 0.5");
    EXPECT_NEAR(yaw(), facing, 0.01f);

    // Typing adds to the text already in the field, so "One" gives "PlayerOne".
    Play("tap Nickname\ntype One");
    Game.Tap("Nickname");
    Screen()._playerNicknameInputField->SetText("");
    Game.Type("");
    EXPECT_EQ(Screen()._playerNicknameInputField->Text(), "PlayerOne") << "an empty name is not taken";
    Launch();
    EXPECT_EQ(Data().PlayerNickname.Get(), "PlayerOne");
}

TEST_F(HangarTest, ASavedNicknameIsCutToTheFieldBetweenCharacters) {
    const std::string huge(1 << 20, 'x');
    // The limit is 14 characters, not bytes: accented letters that take two bytes each in UTF-8
    // still keep 14, and the emoji after 13 letters is the fourteenth and stays whole. The last
    // case is a megabyte long.
    const std::pair<std::string, std::string> cases[] = {
        {"Ada", "Ada"},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {"abcdefghijklm\U0001F600xyz", "abcdefghijklm\U0001F600"},
        {huge, huge.substr(0, 14)},
    };
    for (const auto& [saved, shown] : cases) {
        // With the game closed first, nothing it still holds can be written over the prepared
        // file.
        Game.Quit();
        WriteFile("preferences.json", fmt::format(R"({{"PlayerNickname":"{}"}})", saved));
        Enter();
        EXPECT_EQ(Data().PlayerNickname.Get(), shown) << saved.size();
        EXPECT_EQ(Screen()._playerNicknameInputField->Text(), shown);
        Game.Quit();
        EXPECT_THAT(ReadFile("preferences.json"), testing::HasSubstr(fmt::format(R"("PlayerNickname": "{}")", shown)))
            << "written back cut, so that no later write of the preferences carries it whole";
    }
}

} // namespace
} // namespace QuorvexGames::Testing
