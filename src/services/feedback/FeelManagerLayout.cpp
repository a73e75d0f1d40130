/*
 * Builds the `FeelManager` and its players from the config file. Battle and menu events each get a
 * group with a canvas and a pool of their own, which the group's players share. Gun sounds hang
 * directly under the root and have no pool. The manager keeps references to the players for
 * lookup, and to the handlers for `ClearPools`.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/storage/Serialize.h"
#include "services/feedback/FeedbackPool.h"
#include "services/feedback/FeedbackSteps.h"
#include "services/feedback/FeelManager.h"
#include "services/feedback/PooledFeedbacks.h"
#include "services/feedback/SoundFeedback.h"

namespace QuorvexGames::Valdrune {
namespace {

constexpr int BattleEffectsOrder = -10; ///< Under every window.
constexpr int MenuEffectsOrder = 900;   ///< Over every window.

using Steps = std::vector<
    std::variant<SoundFeedback, HapticFeedback, FloatingTextFeedback, BurstFeedback, CameraShakeFeedback,
                 ScaleShakeFeedback, TextColorFeedback, FontSizeFeedback, SizeDeltaFeedback, ScaleFeedback>>;

struct FeedbacksFile {
    std::map<FeelEvent, Steps> Battle; ///< At points of the 3D scene, in game time.
    std::map<FeelEvent, Steps> Menu;   ///< At points of the screen, in real time.
    std::vector<Steps> GunSounds;      ///< From level 1 up.

    RECORD(FeedbacksFile, (), Battle, Menu, GunSounds)
};

FeedbackPool& BuildPool(GameObject& parent, FeedbackSpace space, int sortingOrder) {
    GameObject& pool = parent.CreateChild("Effects");
    pool.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    RectTransform::Of(pool).ReachesSides = space == FeedbackSpace::World; // Over robots beside the screen too.
    return pool.AddComponent<FeedbackPool>(space);
}

FeedbackPlayer& BuildPlayer(GameObject& parent, std::string name, const Steps& steps, FeedbackPool* pool) {
    auto& player = parent.CreateChild(std::move(name)).AddComponent<FeedbackPlayer>();
    // `std::visit` hands `Add` the concrete type of each step.
    for (const auto& step : steps)
        std::visit([&](const auto& each) { player.Add(each); }, step);
    // Only after the steps are added, since this finds them in the player. With a null pool,
    // floating texts and bursts show nothing.
    for (PooledFeedback* step : player.FindAll<PooledFeedback>())
        step->Pool = pool;
    return player;
}

} // namespace

FeelManager& FeelManager::Build(GameObject& root) {
    const auto file = LoadRecord<FeedbacksFile>("config/Feedbacks.json");
    auto& manager = root.AddComponent<FeelManager>();

    const auto buildGroup = [&](std::string name, const std::map<FeelEvent, Steps>& events, FeedbackSpace space,
                                int order) -> FeedbackPool& {
        GameObject& group = root.CreateChild(std::move(name));
        FeedbackPool& pool = BuildPool(group, space, order);
        // Kept so that `ClearPools` can release the effects of both groups.
        manager._feelMenuExitObjectPoolHandlers.push_back(
            group.AddComponent<FeelMenuExitObjectPoolHandler>(pool.GetObject().Name));
        for (const auto& [feelEvent, steps] : events) {
            FeedbackPlayer& player = BuildPlayer(group, EnumName(feelEvent) + "Feedback", steps, &pool);
            // Menu effects go on while game time stands still.
            player.RealTime = space == FeedbackSpace::Screen;
            // The menu group is built last, so an event listed in both groups ends up with its
            // menu player.
            manager._feedbacks[feelEvent] = player;
        }
        return pool;
    };
    // Only this pool is remembered, for `KeepBattleTextsOff`; the menu's is reached through its
    // steps.
    manager._battlePool = buildGroup("BattleFeedbacks", file.Battle, FeedbackSpace::World, BattleEffectsOrder);
    buildGroup("MenuFeedbacks", file.Menu, FeedbackSpace::Screen, MenuEffectsOrder);

    // The name takes the size before the push, so the first is "GunSound1" at index 0, in line
    // with levels that count from 1.
    for (const Steps& steps : file.GunSounds)
        manager._gunSounds.push_back(
            BuildPlayer(root, fmt::format("GunSound{}", manager._gunSounds.size() + 1), steps, nullptr));
    return manager;
}

} // namespace QuorvexGames::Valdrune
