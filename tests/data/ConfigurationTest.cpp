/*
 * Tests three kinds of configured values: reward amounts, camera positions chosen by screen shape,
 * and remote settings laid over built-in defaults. Rewards and camera positions are plain
 * calculations. The remote cases write the fetched file first, create the manager and let a few
 * frames pass, since the values arrive later than the component.
 */
#include "data/config/MergeScreenConfigs.h"
#include "data/remote/RemoteConfigManager.h"
#include "data/rewards/Reward.h"
#include "engine/storage/DataFolder.h"
#include "platform/remote/LocalRemoteValues.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {

using namespace Valdrune;

TEST(Reward, AmountsAreCutOffAndSaturate) {
    constexpr std::uint32_t most = 4294967295;
    const Reward cash{._rewardType = RewardType::Currency, ._value = 7};
    // Its amount depends on a balance given later: Reconvert(1000) makes it 2.5 × 1000 = 2500.
    const Reward tied{._rewardType = RewardType::Currency, ._useCurrencyLikeMultiplier = true, ._multiplier = 2.5f};
    const Reward mode{._rewardType = RewardType::GameMode, ._value = 1};
    const BigInteger beyondFloats = BigInteger::Parse(std::string(50, '9'));
    // Fractions are cut off, so 7 × 1.5 = 10.5 gives 10. Negative and NaN factors give 0, and
    // anything above the 32-bit maximum stays at that maximum. Reconvert leaves a fixed amount
    // alone and works once on a tied one, so a second call with 5 still gives 2500. Fifty nines
    // are beyond the range of a float and saturate, but a factor of 0 still wins. A game mode
    // ignores multiplication, since its value is not an amount, yet addition changes it.
    const std::pair<Reward, std::uint32_t> cases[] = {
        {cash * 3, 21},
        {cash * 1.5f, 10},
        {cash * most, most},
        {cash * 1e30f, most},
        {cash * -1.0f, 0},
        {cash * NAN, 0},
        {cash + most, most},
        {cash.Reconvert(1000), 7},
        {tied.Reconvert(1000), 2500},
        {(tied * 2).Reconvert(1000), 5000},
        {tied.Reconvert(1000).Reconvert(5), 2500},
        {tied.Reconvert(beyondFloats), most},
        {(tied * 0).Reconvert(beyondFloats), 0},
        {mode * 3, 1},
        {mode + 5, 6},
    };
    // Iterates by reference, because the case number in the message is computed from the entry's
    // address in the array.
    for (const auto& entry : cases)
        EXPECT_EQ(entry.first.Value(), entry.second) << "case " << &entry - cases;
}

TEST(ConfigMergeCameraPosition, TakesTheFirstOfTheNearestShapes) {
    ConfigMergeCameraPosition config;
    config._defaultCameraPositionData._cameraPosition.x = 9;
    // Without any configured shapes the default position is used.
    EXPECT_EQ(config.GetCameraPosition({1000, 2000}).x, 9);
    config._mergeCameraPositionsDatas = {{" 3:2 ", {1, 0, 0}}, {"5:2", {2, 0, 0}}};
    // Height over width is 2.0, and 3:2 and 5:2 are both 0.5 away from it, so the first in the
    // list wins. The spaces around " 3:2 " do no harm.
    EXPECT_EQ(config.GetCameraPosition({1000, 2000}).x, 1);
    // 2400 / 1080 is about 2.22, which is nearer to 2.5 than to 1.5.
    EXPECT_EQ(config.GetCameraPosition({1080, 2400}).x, 2);
    EXPECT_THROW(MergeCameraPositionsData{"16 by 9"}.Validate(), std::runtime_error);
}

class RemoteConfigTest : public EngineTest {
protected:
    RemoteConfigManager& Fetch(std::string_view file) {
        // Has to be in place before the manager is created, as the fetch takes place during the
        // steps that follow.
        DataFolder::Instance().Replace("remote_config.json", file);
        auto& manager = GameObject::Create("Remote").AddComponent<RemoteConfigManager>(Service, Defaults);
        Step(5);
        return manager;
    }

    Platform::LocalRemoteValues Service;
    RemoteConfigDefaults Defaults;
};

TEST_F(RemoteConfigTest, FetchedValuesOfTheRightKindReplaceTheDefaults) {
    const auto& remote = Fetch(R"({"inter_timer": 5, "first_inter_timer": "soon", "enable_banner": false})");
    EXPECT_EQ(remote.InterTime(), 5);
    // A text where a number is expected is passed over, and the other values of the same file
    // still apply.
    EXPECT_EQ(remote.FirstInterTime(), 120);
    EXPECT_FALSE(remote.EnableBanner());
    EXPECT_EQ(Logged.Count("Remote data loaded and ready"), 1);
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheDefaults) {
    // The JSON breaks off after the comma, so not even the readable 5 is taken over and the
    // default of 60 remains.
    EXPECT_EQ(Fetch(R"({"inter_timer": 5,)").InterTime(), 60);
    EXPECT_EQ(Logged.Count("Fetch encountered an error."), 1);
    EXPECT_EQ(Logged.Count("Fetch failed for unknown reason"), 1);
}

} // namespace QuorvexGames::Testing
