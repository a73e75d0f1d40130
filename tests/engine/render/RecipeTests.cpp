/*
 * Builds models, materials and effects from JSON recipes and checks the result: the volume of
 * meshes, the colours and nodes of a model, the poses of its joints and the life of its particles.
 * Most tests write a small recipe, which restarts the engine, then create objects from it and step
 * frames. Joints are moved by a `ModelMotion` on the root, which reads its rates and shots and
 * poses the joints as frames pass. The last tests use the plain engine fixture instead, and so go
 * through the recipes that ship with the game.
 */
#include "engine/base/Time.h"
#include "engine/render/RenderTest.h"
#include "engine/render/effects/ParticleEffect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelMotion.h"
#include "engine/render/recipe/MaterialRecipe.h"
#include "engine/render/recipe/RenderLibrary.h"

namespace QuorvexGames::Testing {
namespace {

using RecipeTest = RenderTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Right only for a surface that is closed and wound outwards. It is taken about a far point, so that holes count.
float Volume(const Mesh& mesh) {
    float volume = 0;
    // Each triangle adds the signed volume of the tetrahedron it spans with the origin. Over a
    // closed surface the parts outside cancel; triangles wound inwards count negative and pull the
    // sum down.
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        // The shift moves faces out of planes through the origin, where their share would be zero
        // and a missing one would go unnoticed.
        const auto corner = [&](int n) { return mesh.Vertices[mesh.Indices[i + n]].Position + Vec3(7, 11, 13); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(RecipeTest, PrimitivesAreClosedAndFaceOutwards) {
    // Four sides keep the volumes easy to work out: a round section of radius 1 becomes a square
    // of area 2, so a cylinder of height 3 holds 6 and a cone 2. The wedge tapered to nothing on
    // one axis is half its box, and skewing changes nothing. Mirroring on two axes and repeating
    // twice gives 2 * 2 * 2 = 8 unit boxes, which add up only if mirrored copies have their
    // winding restored. The two prism outlines run in opposite directions, and both must face
    // outwards.
    const std::pair<std::string_view, float> cases[] = {
        {R"("Box": [2, 3, 4], "Bevel": 0)", 24},
        {R"("Box": 2, "Bevel": 0.5)", 5.667f},
        {R"("Box": [2, 3, 4], "Bevel": 0, "Along": "Z", "Taper": [0, 1], "Skew": [3, 0])", 12},
        {R"("Box": 1, "Bevel": 0, "At": [2, 0, 0], "Mirror": "XZ", "Repeat": {"Count": 2})", 8},
        {R"("Cylinder": [1, 3], "Sides": 4, "Bevel": 0, "Along": "X")", 6},
        {R"("Cylinder": [1, 3, 0], "Sides": 4, "Bevel": 0, "Flat": true)", 2},
        {R"("Ball": [1, 2, 3], "Sides": 4)", 8},
        {R"("Torus": [3, 0.25], "Sides": 4)", 1.5f},
        {R"("Lathe": [[0, 0], [1, 0], [1, 2], [0, 2]], "Sides": 4)", 4},
        {R"("Prism": [[0, 0], [0, 3], [1, 3], [1, 1], [3, 1], [3, 0]], "Depth": 2, "Bevel": 0)", 10},
        {R"("Prism": [[0, 0], [2, 0], [2, 2], [0, 2]], "Depth": 2, "Bevel": 0.5)", 6.333f},
        {R"("Rod": [[0, 0, 0], [0, -2, 0], [3, -2, 0]], "Radius": 1, "Sides": 4)", 10},
    };
    for (const auto& [fields, volume] : cases) {
        UseRecipes("models", fmt::format(R"({{"m": {{{}}}}})", fields));
        EXPECT_NEAR(Volume(*Model::Named("m").Nodes[0].Shape), volume, 0.02f) << fields;
    }
}

TEST_F(RecipeTest, UsedRecipesTakeTheUsersTierAndColours) {
    // The blue byte tells which palette a colour came from: 1 is the kit's own, 2 the livery's, 3
    // the common one, and 4 the colours handed to `Build`.
    UseRecipes("models", R"({
        "common": {"Palette": {"steel": "#000003"}},
        "livery": {"Palette": {"main": "#000002"}},
        "kit": {"Palette": {"main": "#000001"}, "Parts": [
            {"Node": "hull", "Box": 1, "Color": "main"},
            {"Node": "patch", "Until": 1, "Box": 1},
            {"Node": "fin", "From": 2, "Box": 1, "Color": "main", "Palette": {"main": "steel"}}]},
        "better": {"Use": "kit", "Tier": 2, "PaletteOf": "livery"}})");
    const auto blue = [](const Model& model, const char* node) { return model.Find(node)->Shape->Vertices[0].Tint.B; };
    EXPECT_EQ(blue(Model::Named("kit"), "hull"), 1);
    EXPECT_EQ(blue(Model::Named("better"), "hull"), 2);
    // The part's own palette turns `main` into `steel`, which the common palette then resolves to
    // 3, so the livery's `main` does not reach it.
    EXPECT_EQ(blue(Model::Named("better"), "fin"), 3);
    // Colours given by the caller win over those of the livery.
    EXPECT_EQ(blue(Model::Build("better", {{"main", {Color::Hex(4)}}}), "hull"), 4);
    // Without a tier `kit` stays below 2 and has no fin; at tier 2 the patch, which ends at 1, is
    // left out.
    EXPECT_FALSE(Model::Named("kit").Find("fin"));
    EXPECT_FALSE(Model::Named("better").Find("patch"));
}

TEST_F(RecipeTest, MirroredLegsStrideInTurnAndLeaveDebrisAlone) {
    // The `#` in a node's name becomes the number of the mirrored copy. A foot rests at x = (1 +
    // 0.5) * 2 = 3 and y = (1 - 1) * 2 = 0, and its twin at x = -3.
    UseRecipes("models", R"({"walker": {"Scale": 2, "Parts": [
        {"Node": "hat", "Hidden": true},
        {"Node": "leg#", "At": [1, 1, 0], "Mirror": "X", "Motions": [{"On": "Move", "Stagger": 0.5, "Slide": [0, 0, 1]}],
         "Parts": [{"Node": "foot#", "At": [0.5, -1, 0]}]}]}})");
    GameObject& walker = Model::Named("walker").CreateUnder(GameObject::Create("Robot"));
    const auto place = [&](const char* node) { return walker.FindChild(node)->GetTransform().Position(); };
    // A hidden part is still created, so it can be found and switched on, but it starts inactive.
    EXPECT_FALSE(walker.FindChild("hat")->IsActiveSelf());
    EXPECT_THAT(place("foot1"), IsAt(Vec3(-3, 0, 0)));

    auto& motion = walker.RequireComponent<ModelMotion>();
    std::vector<int> steps;
    motion.Stepped.Subscribe(&Owner, [&](int foot) { steps.push_back(foot); });
    motion.MoveRate = 1;
    // 76 steps are about one and a quarter cycles, the top of the wave for foot 0. The stagger of
    // half a cycle puts foot 1 at the opposite end, and the scale of 2 doubles the slide of 1.
    Step(76);
    EXPECT_THAT(steps, testing::ElementsAre(0, 1, 0));
    EXPECT_NEAR(place("foot0").z, 2, 0.05f);
    EXPECT_NEAR(place("foot1").z, -2, 0.05f);

    Transform& debris = walker.FindChild("leg1")->GetTransform();
    // Once it has left the walker, the motion must no longer write to the leg, although it was
    // given as a joint.
    debris.SetParent(nullptr);
    debris.SetPosition(Vec3(9));
    motion.MoveRate = 0;
    // A quarter of a second is enough for the remaining leg to settle at rest.
    Step(15);
    EXPECT_THAT(place("foot0"), IsAt(Vec3(3, 0, 0)));
    EXPECT_THAT(debris.Position(), IsAt(Vec3(9)));
}

// Joints whose drives stand still are not posed again; each step here would leave a joint out of its pose if one were
// passed by wrongly.
TEST_F(RecipeTest, AJointIsPosedWheneverItsDrivesMoveOrItComesBack) {
    GameObject& root = GameObject::Create("Root");
    Transform &barrel = root.CreateChild("barrel").GetTransform(), &leg = root.CreateChild("leg").GetTransform();
    auto& motion = root.AddComponent<ModelMotion>();
    motion.Add(barrel, {{.On = MotionDrive::Shoot, .Slide = {0, 0, -1}}});
    // A phase of 0.25 is the top of the wave, yet at rest the leg must stay at 0: the move drive
    // counts for nothing until the rate rises.
    motion.Add(leg, {{.On = MotionDrive::Move, .Phase = 0.25f, .Slide = {1, 0, 0}}});
    Step();
    EXPECT_THAT(barrel.LocalPosition(), IsAt(Vec3(0)));
    EXPECT_THAT(leg.LocalPosition(), IsAt(Vec3(0)));

    Time::SetScale(0); // A shot in the pause kicks the barrel back at once, though no drive advances.
    motion.Shoot();
    Step();
    EXPECT_THAT(barrel.LocalPosition(), IsAt(Vec3(0, 0, -1)));
    Time::SetScale(1);
    StepSeconds(0.5f);
    EXPECT_THAT(barrel.LocalPosition(), IsAt(Vec3(0)));

    motion.MoveRate = 1;
    // One whole cycle leads back to the phase of 0.25, where the slide reaches its full 1.
    StepSeconds(1);
    EXPECT_NEAR(leg.LocalPosition().x, 1, 0.05f);
    motion.MoveRate = 0;
    StepSeconds(1);
    EXPECT_THAT(leg.LocalPosition(), IsAt(Vec3(0)));

    // Taken off as debris, it is left alone; put back, it is at rest again after `Rest`.
    leg.SetParent(nullptr);
    leg.SetLocalPosition(Vec3(5));
    motion.MoveRate = 1;
    Step(3);
    EXPECT_THAT(leg.LocalPosition(), IsAt(Vec3(5)));
    // Keeps the local 5, so that the return to 0 below can come only from `Rest`, with no step in
    // between.
    leg.SetParent(&root.GetTransform(), Keep::Local);
    motion.MoveRate = 0;
    motion.Rest();
    EXPECT_THAT(leg.LocalPosition(), IsAt(Vec3(0)));

    Transform& late = root.CreateChild("late").GetTransform(); // Added later, it takes its pose at once.
    late.SetLocalScale(3);
    motion.Add(late, {});
    Step();
    // A joint without motions still gets a pose, and that pose sets the scale to 1 whatever it was
    // before.
    EXPECT_THAT(late.LocalScale(), IsAt(Vec3(1)));
}

// Each kind of value moves its joint its own way, a motion's values add up, and a joint's motions add up too.
TEST_F(RecipeTest, AJointTakesTheSumOfTheValuesOfAllItsMotions) {
    GameObject& root = GameObject::Create("Root");
    const auto joint = [&root](const char* name) -> Transform& { return root.CreateChild(name).GetTransform(); };
    Transform &many = joint("many"), &none = joint("none"), &blink = joint("blink"), &spin = joint("spin");
    none.SetLocalPosition({7, 0, 0});
    auto& motion = root.AddComponent<ModelMotion>();
    motion.IdleRate = 0; // Each value stays at its phase: a quarter is the top of a wave, a half the middle of a blink.
    motion.Add(many,
               {{.Phase = 0.25f, .Swing = {0, 0, 30}, .Slide = {1, 0, 0}, .Lift = {0, 2, 0}, .Pulse = {0.5f, 0, 0}},
                {.Lift = {0, 3, 0}, .Scroll = {0, 0, 4}}});
    motion.Add(none, {});
    motion.Add(blink, {{.Phase = 0.5f, .Blink = Vec3(0.5f), .Scroll = {0, 0, 4}}});
    motion.Add(spin, {{.Spin = {0, 360, 0}}});
    Step();
    // The slide is at its top, so x is 1. The second motion's scroll is at phase 0 and adds
    // nothing to z.
    EXPECT_THAT(many.LocalPosition(), IsAt(Vec3(1, 3, 0)));
    EXPECT_THAT(many.LocalEuler(), IsAt(Vec3(0, 0, 30)));
    EXPECT_THAT(many.LocalScale(), IsAt(Vec3(1.5f, 1, 1)));
    // The position a joint had when it was added is the base of its pose, so 7 stays.
    EXPECT_THAT(none.LocalPosition(), IsAt(Vec3(7, 0, 0)));
    // Half a cycle of a scroll of 4 is 2.
    EXPECT_THAT(blink.LocalPosition(), IsAt(Vec3(0, 0, 2)));
    EXPECT_THAT(blink.LocalScale(), IsAt(Vec3(0.5f)));

    motion.IdleRate = 1;
    // A quarter of a turn about y points the joint's forward axis along +x.
    StepSeconds(0.25f);
    EXPECT_THAT(spin.Forward(), IsAt(Vec3(1, 0, 0)));
}

TEST_F(RecipeTest, ABrokenRecipeIsReportedWithItsFile) {
    // Pairs a faulty part with a word that the message must contain, so that it names the cause as
    // well as the file.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("Bxo": 1)", "Bxo"},
        {R"("Box": 1, "Ball": 1)", "one primitive"},
        {R"("Box": 1, "Color": "mauve")", "mauve"},
        {R"("Box": 1, "Color": "#FFFFFF shiny")", "shiny"},
        {R"("Use": "m")", "uses itself"},
        {R"("Use": "other")", "other"},
        {R"("Cylinder": [1])", "cylinder"},
        {R"("Material": "velvet")", "velvet"},
    };
    for (const auto& [fields, reason] : cases) {
        UseRecipes("models", fmt::format(R"({{"m": {{{}}}}})", fields));
        // Writing the recipe and restarting do not fail; the error comes when the model is asked
        // for.
        EXPECT_THAT([] { Model::Named("m"); }, ThrowsMessage<std::runtime_error>(
                                                   testing::AllOf(HasSubstr("models/test.json"), HasSubstr(reason))));
    }
}

TEST_F(RecipeTest, AnEffectPlaysUntilItsLastParticleHasGone) {
    UseRecipes("effects", R"({
        "burst": {"Emitters": [{"Count": 5, "Life": 0.5}, {"Count": 2, "Delay": 1, "Life": 0.5}]},
        "stream": {"Loop": true, "Emitters": [{"Rate": 30, "Life": 1}]}})");
    auto& burst = GameObject::Create("Burst").AddComponent<ParticleSystem>("burst");
    EXPECT_FALSE(burst.IsPlaying());
    burst.Play();
    EXPECT_TRUE(burst.IsPlaying());
    // Looks at 0.4, 0.8, 1.2 and 1.6 seconds. At 0.8 the first five have gone and the second
    // emitter still waits for its delay of 1, so the effect counts as playing with no particle
    // alive.
    for (const auto& [count, playing] : {std::pair{5, true}, {0, true}, {2, true}, {0, false}}) {
        StepSeconds(0.4f);
        EXPECT_EQ(burst.ParticleCount(), count);
        EXPECT_EQ(burst.IsPlaying(), playing);
    }

    // The second argument starts the effect without a call to `Play`. At 30 a second and a life of
    // 1 second the count levels off at 30.
    auto& stream = GameObject::Create("Stream").AddComponent<ParticleSystem>("stream", true);
    StepSeconds(3);
    EXPECT_NEAR(stream.ParticleCount(), 30, 1);
    stream.Stop();
    // Stopping ends the supply and lets living particles finish: after half a second the younger
    // half is left.
    StepSeconds(0.5f);
    EXPECT_NEAR(stream.ParticleCount(), 15, 1);
    // Deactivation ends the effect at once, with particles still alive.
    stream.GetObject().SetActive(false);
    EXPECT_FALSE(stream.IsPlaying());
}

TEST_F(RecipeTest, ParticlesStartWhereTheirObjectEndsTheFrameAndStayUnlessAttached) {
    UseRecipes("effects", R"({"marks": {"Emitters": [
        {"Shape": "Square", "Count": 1, "Size": 6, "Colors": ["#FF0000"]},
        {"Shape": "Square", "Count": 1, "Size": 6, "At": [0, 0, 20], "Attached": true, "Colors": ["#00FF00"]}]}})");
    AddTopCamera();
    // Rolls a copy of the shared generator, which leaves the shared one untouched. The last check
    // then proves that effects draw no numbers from it, so they cannot change the course of the
    // game.
    const std::uint64_t nextRoll = RandomGenerator(Random::Shared()).Next();
    auto& marks = GameObject::Create("Marks").AddComponent<ParticleSystem>("marks", true);
    // Moved after the effect has started but before the frame, and the particles must appear here
    // and not at the origin.
    marks.GetTransform().SetPosition({20, 0, 0});
    Step();
    marks.GetTransform().SetPosition({-20, 0, 0});
    Step();
    // The free particle stays at x = 20, where it was born; the attached one follows the object to
    // x = -20.
    EXPECT_EQ(Seen(20, 0), 0xFF0000u);
    EXPECT_EQ(Seen(-20, 20), 0x00FF00u);
    EXPECT_EQ(Random::Shared().Next(), nextRoll);
}

TEST_F(RecipeTest, GravityPullsByTheScaleOfTheObjectAndLeavesStillParticlesWhereTheyAre) {
    UseRecipes("effects", R"({"drop": {"Emitters": [
        {"Shape": "Square", "Count": 1, "Life": 10, "Size": 4, "At": [0, 10, 0], "Delay": 0.5, "Colors": ["#00FF00"]},
        {"Shape": "Square", "Count": 1, "Life": 10, "Size": 4, "Gravity": 10, "Colors": ["#FF0000"]}]}})");
    auto& camera = AddTopCamera(); // Turned to look along +z, so that the screen shows x and y.
    camera.GetTransform().SetPosition({0, 0, -100});
    camera.GetTransform().SetEuler({0, 0, 0});
    const auto place = [](float x, float scale) {
        auto& drop = GameObject::Create("Drop").AddComponent<ParticleSystem>("drop", true);
        drop.GetTransform().SetPosition({x, 0, 0});
        drop.GetTransform().SetLocalScale(scale);
    };
    place(-20, 1);
    place(20, 2);
    // Scale 1 gives 0.5 * 10 * 2² = 20 units down and scale 2 gives 40. The still ones keep their
    // scaled start, at y = 10 and 20.
    StepSeconds(2); // Half of gravity times the scale times the time squared; the still ones came later.
    EXPECT_EQ(Seen(-20, 10), 0x00FF00u);
    EXPECT_EQ(Seen(20, 20), 0x00FF00u);
    EXPECT_EQ(Seen(-20, -20), 0xFF0000u);
    EXPECT_EQ(Seen(20, -40), 0xFF0000u);
}

using ShippedRecipesTest = EngineTest;

TEST_F(ShippedRecipesTest, EveryEffectAndMaterialBuilds) {
    // Asking for each name builds what the recipe describes, so a faulty one shows up here instead
    // of in play.
    RenderLibrary& library = RenderLibrary::Instance();
    for (const std::string& name : library.EffectRecipes().Names())
        EXPECT_NO_THROW(library.GetEffect(name));
    for (const std::string& name : library.MaterialRecipes().Names())
        EXPECT_NO_THROW(library.GetMaterial(name));
}

TEST_F(ShippedRecipesTest, EveryModelBuildsUnlessItIsOnlyAPartOfOthers) {
    // A name with a folder is one that the game asks for; the others may lean on their users' palettes.
    for (const std::string& name : Model::Names())
        if (name.find('/') != std::string::npos)
            EXPECT_GT(Model::Named(name).Triangles(), 0) << name;
}

TEST_F(ShippedRecipesTest, AnyRobotHasItsAnchorsAndKeepsToItsBudget) {
    // Returns the largest triangle count over levels 0 to 20 of one kind, and checks on the way
    // that the named anchors exist at each level.
    const auto heaviest = [](std::string_view kind, std::initializer_list<const char*> anchors) {
        int triangles = 0;
        for (int level = 0; level <= 20; ++level) {
            const Model& model = Model::Named(fmt::format("parts/{}_{:02}", kind, level));
            for (const char* anchor : anchors)
                EXPECT_TRUE(model.Find(anchor)) << model.Name << " has no " << anchor;
            triangles = std::max(triangles, model.Triangles());
        }
        return triangles;
    };
    // The maxima are added up across levels, so the limit holds for whatever mix of parts a robot
    // wears, with one gun for each of the three gun anchors.
    EXPECT_LE(heaviest("bottom", {"Pelvis", "top"}) + heaviest("top", {"damage", "gun_top", "gun_left", "gun_right"}) +
                  3 * heaviest("gun", {"muzzle"}),
              3000);
}

} // namespace
} // namespace QuorvexGames::Testing
