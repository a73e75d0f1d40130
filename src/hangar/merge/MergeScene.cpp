/*
 * Registers the templates from which the merge screen's objects are made, and assembles the hangar
 * in the world. RegisterMergeTemplates has to run before MergeManager::Build, which asks for the
 * template MergeMap1 by name. Build also needs a MergeScreenView in the scene, active or not,
 * since it hands it to the manager and subscribes to its robot area. The desk, the backdrop, the
 * robot and its stats panel all end up under one root, so they move with it.
 */
#include "hangar/merge/MergeScene.h"

#include "core/pools/ParticleEffects.h"
#include "data/config/MergeScreenConfigs.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Serialize.h"
#include "hangar/backdrop/MergeMenuMap.h"
#include "hangar/backdrop/MergeMenuView.h"
#include "hangar/income/EarnMarker.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/merge/MergeScreenView.h"
#include "hangar/robot/PlayerRobotView.h"
#include "hangar/robot/RobotViewStats.h"
#include "hangar/tutorial/TutorialManager.h"

namespace QuorvexGames::Valdrune {

namespace {

void AddGridItems(Templates& templates) {
    constexpr std::array<std::pair<std::string_view, RobotPartType>, 3> Kinds{{{"parts/bottom_", RobotPartType::Bottom},
                                                                               {"parts/top_", RobotPartType::Top},
                                                                               {"parts/gun_", RobotPartType::Guns}}};
    for (const std::string& model : Model::Names()) {
        for (const auto& [prefix, type] : Kinds) {
            if (!model.starts_with(prefix))
                continue;
            // Each family of four grows until it fills the cell.
            const int level = std::stoi(model.substr(prefix.size()));
            // Level 1 gives 0.85, level 4 gives 1.00, and level 5 starts again at 0.85.
            const float size = level == 0 ? 0.75f : 0.85f + 0.05f * float((level - 1) % 4);
            // The builder holds its own copy of the model name, as it can run after this loop is
            // over.
            templates.Add("grid/" + model,
                          [model, type, size](GameObject& root) { MergeGridItem::Build(root, model, type, size); });
        }
    }
}

// The builder keeps the recipe pointer, not the text, so pass a string literal or something else
// that outlives the template.
void AddEffect(Templates& templates, const char* name, const char* recipe) {
    templates.Add(name, [recipe](GameObject& root) {
        root.AddComponent<ParticleSystem>(recipe);
        root.AddComponent<MultyParticlesEffect>();
    });
}

RobotViewStats& AddStats(MergeMenuView& backdrop, PlayerRobotView& robot) {
    // The offsets and the size of the panel both scale with Distance through Unit, so a changed
    // Distance keeps the panel on the same line from the camera; 540 units make Distance times
    // HalfWidth.
    constexpr float Distance = 36, Unit = Distance * MergeMenuView::HalfWidth / 540;
    const Transform& eye = backdrop._camera->GetTransform();
    GameObject& panel = backdrop.GetObject().CreateChild("Stats");
    panel.GetTransform().SetPosition(eye.TransformPoint({-228 * Unit, -130 * Unit, Distance}));
    panel.GetTransform().SetRotation(eye.Rotation());
    RobotViewStats& stats = RobotViewStats::Build(panel, Unit);
    stats._camera = backdrop._camera;
    stats._robot = robot;
    return stats;
}

} // namespace

void RegisterMergeTemplates() {
    Templates& templates = Templates::Instance();
    templates.Add("MergeGridCell", MergeGridCell::Build);
    templates.Add("EarnMarker", EarnMarker::Build);
    templates.Add("StatsPointer", RobotViewStats::BuildPointer);
    templates.Add("TutorialManager", TutorialManager::Build);
    AddEffect(templates, "MergeEffect", "part_merged");
    AddEffect(templates, "SellEffect", "part_sold");
    AddGridItems(templates);

    int level = 0;
    // The place in the JSON list makes the name, starting at MergeMap1, so reordering the list
    // gives the names to other looks.
    for (const BackdropLook& look : LoadRecord<std::vector<BackdropLook>>("config/Backdrops.json"))
        templates.Add(fmt::format("MergeMap{}", ++level),
                      [look](GameObject& root) { root.AddComponent<MergeMenuMap>(look); });
}

MergeManager& MergeManager::Build(GameObject& root) {
    auto& screen = *Ref(Scene::Instance().FindFirst<MergeScreenView>(Inactive::Include));
    constexpr Vec3 AwayFromArenas{2000, 0, 0};
    root.GetTransform().SetPosition(AwayFromArenas);
    auto& manager = root.AddComponent<MergeManager>();
    manager.Screen = screen;
    manager._configMergeCameraPosition = Resources::Load<ConfigMergeCameraPosition>("ConfigMergeCameraPosition");
    manager.Desk = MergeDeskView::Build(root.CreateChild("Desk"));

    MergeMenuView& backdrop = MergeMenuView::Build(root.CreateChild("Backdrop"));
    backdrop.Init(Template<MergeMenuMap>::Named("MergeMap1"));
    manager._container = backdrop;

    GameObject& place = backdrop.GetObject().CreateChild("RobotPlace");
    place.GetTransform().SetLocalEuler({0, 180, 0});
    manager._playerRobotViewContainer = place.GetTransform();
    manager._playerRobotView = place.CreateChild("PlayerRobot").AddComponent<PlayerRobotView>(backdrop);
    // Comes after the robot view is created, because the stats panel refers to it.
    manager.RobotViewStats = AddStats(backdrop, *manager._playerRobotView);

    // The robot draws itself up when a part is held over it.
    screen._playerViewEventTrigger->HoverChanged.Subscribe(&place, [&pose = place.GetTransform()](bool isHovered) {
        // Stops a running tween first: a quick in and out would otherwise leave two of them
        // pulling the scale towards 1.1 and 1.
        Tweens::KillAll(pose);
        Tweens::Scale(pose, isHovered ? 1.1f : 1, 0.18f).SetEase(Ease::OutBack);
    });
    // The namespace is spelled out below because inside MergeManager the bare name RobotViewStats
    // is the data member.
    screen._playerViewEventTrigger->HoverChanged.Subscribe(manager.RobotViewStats.Get(),
                                                           &Valdrune::RobotViewStats::Zoom);
    return manager;
}

} // namespace QuorvexGames::Valdrune
