/*
 * Builds the merge desk, its cells, the parts on them and the selling area in code, from models,
 * canvases and animators. MergeDeskView::Build makes the materials first and then the bench, the
 * grid and the selling area; a cell finds its desk through its parents and takes two of those
 * materials. Desk, cells and parts are set to the merge grid's layer, the only one that the desk's
 * camera draws. Parts and cells change their looks through animators that answer to named triggers
 * and flags.
 */
#include "combat/GameLayers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Model.h"
#include "engine/tween/Animator.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/PartLook.h"
#include "ui/motion/Movers.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

// Depends on the camera's distance and field of view, so a change to either needs a new value
// here. At this scale a canvas 950 wide covers about 48.5 on the desk.
constexpr float CanvasUnit = 1 / 19.6f; ///< The length on the desk that the camera shows as one.
constexpr float CellTop = 1.1f;

GameObject& AddModel(GameObject& parent, std::string_view model, const MaterialPtr& material = {}) {
    GameObject& object = Model::Named(model).CreateUnder(parent);
    if (material)
        object.RequireComponent<MeshRenderer>().SharedMaterial = material;
    return object;
}

/// A canvas that parts can be carried over.
Ui::Widget<Canvas> AddCanvas(GameObject& parent, Vec2 size, Vec3 position) {
    const auto canvas = Ui::WorldCanvas(parent, size, CanvasUnit);
    canvas->DrawsOnTop = false;
    canvas->Resolution = 1;
    canvas->GetTransform().SetLocalPosition(position);
    return canvas;
}

SellContainerView& BuildSellArea(GameObject& root) {
    auto& view = root.AddComponent<SellContainerView>();
    view.RootObject = root;
    root.GetTransform().SetLocalPosition({0, 0, -24.4f});
    // The trigger is 60 wide, more than the drawn panel, whose 950 canvas units come to about
    // 48.5.
    root.AddComponent<BoxCollider>(Vec3(60, 1, 24), Vec3(0, 0, -6)).SetTrigger();
    root.AddComponent<MergeSellArea>();

    const auto canvas = AddCanvas(root, {950, 160}, {0, 4, -2.4f});
    Ui::Shape(canvas, Theme::WellShape(Theme::Darker(Theme::Danger, 0.55f)));
    view.ActiveState = Ui::Shape(canvas, Theme::CardShape(Theme::Danger)).Stretch(Insets::All(-10));
    Ui::Shape(canvas, Theme::RoundedOutline(), Theme::Lighter(Theme::Danger, 0.3f));
    Ui::Icon(canvas, "sell", 120).At(Anchor::Left, 40);
    Ui::Heading(canvas, "merge.sell", 68).Width(280).Left().At(Anchor::Left, 180);
    const auto price = Ui::Row(canvas, 10).Size(400, 100).Aligned(Anchor::Right).At(Anchor::Right, -50);
    Ui::Icon(price, "cash", 84);
    view._sellText = Ui::Heading(price, {}, 68).FitWidth(300).Colored(Theme::Cash);
    return view;
}

/// One mesh, turned to show its face and scaled to stand on a cell.
std::shared_ptr<const Mesh> PoseForDesk(const Model& model, float yaw, float room) {
    constexpr float Lean = 30;
    // The right-hand factor applies first: the model turns about the upright axis and then leans.
    const Mat4 turn = glm::mat4_cast(AngleAxis(Lean, Axis::Right) * AngleAxis(yaw, Axis::Up));
    MeshBuilder builder;
    for (const Model::Node& node : model.Nodes)
        if (node.Shape && !node.Finish && model.IsShown(node))
            builder.Add(*node.Shape, turn * model.RestPose(node));
    // Built once just to be measured, as turning changes the sides of the box.
    const auto turned = builder.Build();

    const Bounds bounds = turned->Box;
    const Vec3 size = bounds.Size();
    // The longest side comes out as the room: a box of 2 by 4 by 1 with a room of 8.6 is scaled by
    // 2.15 to 4.3 by 8.6 by 2.15.
    const float scale = room / std::max({size.x, size.y, size.z});
    const Vec3 foot{bounds.Center().x, bounds.Min.y, bounds.Center().z};
    // Moves the middle of the underside to the origin first and scales after, so the mesh stands
    // on its object's position.
    builder.Add(*turned, glm::translate(glm::scale(Mat4(1), Vec3(scale)), -foot));
    return builder.Build();
}

} // namespace

MergeGridItem& MergeGridItem::Build(GameObject& root, std::string_view model, RobotPartType type, float size) {
    root.SetLayer(GameLayers::MergeGrid);
    auto& item = root.AddComponent<MergeGridItem>();
    item._partType = type;

    GameObject& shade = root.CreateChild("Shade");
    // A little above the cell's top, so that the two surfaces do not flicker through each other.
    shade.GetTransform().SetLocalPosition({0, CellTop + 0.1f, -0.6f});
    shade.GetTransform().SetLocalEuler({90, 0, 0});
    auto& blob = shade.AddComponent<SpriteRenderer>();
    blob.Shape = SpriteShape::Glow;
    blob.Size = {11, 9};
    blob.Tint = Theme::Ink.WithAlpha(0.6f);

    GameObject& body = root.CreateChild("Body");
    body.GetTransform().SetLocalPosition({0, CellTop, -1.3f});
    body.AddComponent<MeshRenderer>(
        PoseForDesk(Model::Named(model), type == RobotPartType::Guns ? 120 : 155, 8.6f * size));

    // Hangs on the body and not on the root, so the level badge bounces and sways with the part.
    const auto badge = AddCanvas(body, {70, 62}, {2.9f, 6.5f, -6.6f});
    Ui::Shape(badge, Theme::PillShape(ColorOf(type)));
    item._levelText = Ui::Heading(badge, {}, 44).Stretch({2, 4, 2, 0});

    Transform& pose = body.GetTransform();
    const auto bounce = [&pose](float t) {
        // Starts at 0.38, which makes the part 1.38 wide and 0.62 high, and swings out to exactly
        // 0 at t = 1, so the change to Rest has no jump.
        const float squash = 0.38f * std::cos(t * 11) * (1 - t) * (1 - t);
        pose.SetLocalScale({1 + squash, 1 - squash, 1 - squash / 2});
    };
    const auto hover = [&pose, &blob = shade.GetTransform()](float t) {
        pose.SetLocalScale(1.22f);
        // A whole sine wave, so that the loop joins where it started.
        pose.SetLocalEuler({0, 7 * std::sin(t * glm::two_pi<float>()), 0});
        blob.SetLocalPosition({0.6f, -1, -2.5f});
    };
    auto& animator = root.AddComponent<Animator>();
    animator.FadeTime = 0.05f;
    // Rest has no pose of its own, so both transforms that the other states change are handed to
    // the animator. Hover loops until bounce_t, whose state ends in Rest.
    animator.Drive(pose)
        .Drive(shade.GetTransform())
        .AddState("Rest")
        .AddState("Bounce", {.Length = 0.42f, .Pose = bounce})
        .AddState("Hover", {.Length = 0.9f, .Loops = true, .Pose = hover})
        .OnTrigger("hover_t", "Hover")
        .OnTrigger("bounce_t", "Bounce")
        .OnEnd("Bounce", "Rest");
    item._animator = animator;
    return item;
}

MergeGridCell& MergeGridCell::Build(GameObject& root) {
    root.SetLayer(GameLayers::MergeGrid);
    auto& cell = root.AddComponent<MergeGridCell>();
    root.AddComponent<BoxCollider>(Vec3(Pitch.x, 1, Pitch.y), Vec3(0, CellTop, 0)).SetTrigger();

    // The cell must already hang under the desk, with the desk's materials made, when it is built.
    const MergeDeskView& desk = *Ref(root.GetComponentInParent<MergeDeskView>());
    cell._spriteActive = AddModel(root, "desk/cell", desk.MergeCellActiveMaterial);
    cell._spriteAvailableForPurchase = AddModel(root, "desk/cell", desk.MergeDeskInactiveMaterial);
    cell._spritePossibleMerge = AddModel(root, "desk/possible_merge");
    cell._spriteHover = AddModel(root, "desk/hover");
    cell.SpritePossibleMergeSetState(false);
    cell.SpriteHoverSetState(false);
    cell._mergeVfxAnchor = root.CreateChild("EffectAnchor").GetTransform();
    cell._mergeVfxAnchor->SetLocalPosition({0, 11, -6.5f});

    GameObject& price = root.CreateChild("Price");
    const auto canvas = AddCanvas(price, {170, 150}, {0, 5, -2.6f});
    const auto plus = Ui::Icon(canvas, "add", 76).CenterAt(Anchor::Center, 0, 28);
    const auto row = Ui::Row(canvas, 2).Size(170, 50).At(Anchor::Bottom, 0, 8);
    Ui::Icon(row, "cash", 44);
    cell._priceText = Ui::Heading(row, {}, 38).FitWidth(120);
    cell._priceInfoContainer = price;

    // Refers to the components themselves and not to the local handles, since the animator calls
    // it after Build has returned.
    const auto pose = [&plus = *plus, &text = *cell._priceText](bool isAffordable, float t) {
        plus.Grey = !isAffordable;
        // Beats between 1.0 and 1.16 while the cell can be afforded, and stays at 0.9 otherwise.
        plus.GetTransform().SetLocalScale(isAffordable ? 1.08f + 0.08f * std::sin(t * glm::two_pi<float>()) : 0.9f);
        text.Color = isAffordable ? Theme::Cash : Color::White();
    };
    auto& animator = root.AddComponent<Animator>();
    animator.KeepsState = true;
    animator.AddState("Waiting", {.Pose = [pose](float t) { pose(false, t); }})
        .AddState("Affordable", {.Length = 1, .Loops = true, .Pose = [pose](float t) { pose(true, t); }})
        .OnBool("active_b", true, "Affordable")
        .OnBool("active_b", false, "Waiting");
    cell._priceUnitAnimator = animator;
    return cell;
}

MergeDeskView& MergeDeskView::Build(GameObject& root) {
    root.SetLayer(GameLayers::MergeGrid);
    auto& desk = root.AddComponent<MergeDeskView>();

    GameObject& eye = root.CreateChild("Camera");
    eye.GetTransform().SetLocalEuler({48, 0, 0});
    auto& camera = eye.AddComponent<Camera>();
    camera.CullingMask = GameLayers::MaskOf(GameLayers::MergeGrid);
    camera.Depth = 2;
    camera.ReachesSides = true;
    camera.Background.reset();
    camera.FieldOfView = 31.2f;
    camera.Near = 100;
    camera.Far = 500;
    camera.ShadowDistance = 0;
    camera.OwnLighting = Lighting{.SunEuler = {48, 30, 0}};
    desk._mergeGridCamera = camera;

    const auto tinted = [](std::uint32_t color) {
        return std::make_shared<Material>(Material{.Tint = Color::Hex(color)});
    };
    // Needed before the models below and before any cell: AddModel would take an empty material
    // without failing and leave the model in its own.
    desk.MergeDeskSpriteMaterial = tinted(0x3D4F8F);
    desk.MergeDeskCenterMaterial = tinted(0x222D5C);
    desk.MergeCellActiveMaterial = tinted(0xA9BDF2);
    desk.MergeDeskInactiveMaterial = tinted(0x55659E);
    AddModel(root, "desk/bench", desk.MergeDeskSpriteMaterial);
    AddModel(root, "desk/tray", desk.MergeDeskCenterMaterial);
    AddModel(root, "desk/fittings");

    desk._mergeGrid = root.CreateChild("Grid").AddComponent<MergeGridLayout>();
    // The sockets hang on the desk itself; the grid just keeps a reference to them.
    desk._mergeGrid->Sockets = AddModel(root, "desk/sockets", desk.MergeDeskCenterMaterial);
    desk._sellContainerView = BuildSellArea(root.CreateChild("SellArea"));
    return desk;
}

} // namespace QuorvexGames::Valdrune
