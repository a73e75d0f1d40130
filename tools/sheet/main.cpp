// Renders contact sheets of models and effects, to judge them by.

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/effects/ParticleEffect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelPicture.h"
#include "engine/render/recipe/RenderLibrary.h"
#include "engine/storage/TempFolder.h"

#include <fmt/format.h>
#include <fnmatch.h>

using namespace QuorvexGames;

namespace {

constexpr std::string_view Usage = R"(usage: valdrune-sheet FILE.png [OPTION VALUE]... models|effects NAME...
  A NAME may hold * and ?. A model may carry others and wear a material: BASE+ANCHOR=OTHER+...@MATERIAL,
  where ANCHOR is a node of the models before it, and the hidden nodes named MATERIAL... are shown.
  --cell PIXELS  --columns COUNT  --pitch DEGREES  --yaw DEGREES  --ground #RRGGBB
  --span UNITS   how much of the world a cell of an effect shows
)";

struct Options {
    int Cell = 256, Columns = 6;
    float Pitch = 22, Yaw = 212, Span = 36;
    Color Ground = Color::Hex(0x5C74B8);
};

// Gives at least one part, even for an empty text, so callers may use [0] and back() unchecked.
// Empty parts are kept: "a@@b" gives "a", "" and "b". The cast to void gives both branches of the
// conditional the same type.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text)
        letter == separator ? void(parts.emplace_back()) : parts.back().push_back(letter);
    return parts;
}

/// A pattern that matches nothing stands for itself.
std::vector<std::string> Expand(std::span<const std::string> patterns, const std::vector<std::string>& known) {
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        const std::size_t before = names.size();
        // Matches come in the order of the known names, pattern by pattern, so a name that two
        // patterns match is listed twice.
        std::ranges::copy_if(known, std::back_inserter(names),
                             [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
        // This is also how a description such as "A+B=C@D", which is no known name, gets through
        // whole to PictureOfModel.
        if (names.size() == before)
            names.push_back(pattern);
    }
    return names;
}

// Searches the subjects in the order they were added, and the first that has the node wins.
// Multiplying by the subject's own pose makes chains work: a model may hang on one that itself
// hangs on another.
Mat4 PoseOfAnchor(const std::vector<ModelPicture::Subject>& subjects, std::string_view anchor) {
    for (const ModelPicture::Subject& subject : subjects)
        if (const Model::Node* node = subject.Shown->Find(anchor))
            return subject.Pose * subject.Shown->RestPose(*node);
    Fail("there is no node \"{}\"", anchor);
}

// Takes the description apart in three steps. "Hull+Gun=Cannon@Gold" splits at '@' into the models
// and the material "Gold", then at '+' into "Hull" and "Gun=Cannon", and the latter at '=' into
// the anchor "Gun" and the model "Cannon".
Picture PictureOfModel(const std::string& description, const Options& options) {
    ModelPicture picture{
        .Size = IVec2(options.Cell), .ViewEuler{options.Pitch, options.Yaw, 0}, .Background = options.Ground};
    const std::vector<std::string> dressed = Split(description, '@');
    int triangles = 0, draws = 0;
    for (const std::string& entry : Split(dressed[0], '+')) {
        const std::vector<std::string> placed = Split(entry, '=');
        ModelPicture::Subject subject{.Shown = &Model::Named(placed.back())};
        // Looks only among the subjects added so far, so an anchor has to belong to an earlier
        // entry, and the first entry can't have one.
        if (placed.size() > 1)
            subject.Pose = PoseOfAnchor(picture.Subjects, placed[0]);
        if (dressed.size() > 1)
            subject.Finish = Material::Named(dressed[1]);
        for (const Model::Node& node : subject.Shown->Nodes) {
            // Finish is tested first because without an '@' there is no dressed[1] to read.
            if (subject.Finish && node.Name.starts_with(dressed[1]))
                subject.Revealed.push_back(node.Name);
            draws += node.Shape && subject.Shown->IsShown(node);
        }
        triangles += subject.Shown->Triangles();
        picture.Subjects.push_back(subject);
    }
    // The size printed is that of the first model alone, while the triangles and draws are summed
    // over all of them.
    const Vec3 size = picture.Subjects[0].Shown->RestBounds().Size();
    fmt::print("{:5} triangles {:2} draws {:4.1f} x {:4.1f} x {:4.1f}  {}\n", triangles, draws, size.x, size.y, size.z,
               description.substr(0, 40));
    return picture.Render();
}

/// The effect at moments spread over its course, seen as the battle camera sees it.
std::vector<Picture> PicturesOfEffect(const std::string& name, const Options& options) {
    const ParticleEffect& effect = RenderLibrary::Instance().GetEffect(name);
    // The course ends when the last particle can still be alive: a delay of 0.5, a duration of 1
    // and a longest life of 2 make 3.5 seconds. The longest emitter decides.
    float seconds = 0;
    for (const Emitter& emitter : effect.Emitters)
        seconds = std::max(seconds, emitter.Delay + emitter.Duration + emitter.Life.To);

    GameObject& stage = GameObject::Create("Stage");
    Camera& camera = stage.CreateChild("Camera").AddComponent<Camera>();
    camera.Background = options.Ground;
    // The window is one cell wide and two high, so half of its height gives the camera a square
    // view.
    camera.Viewport.Max.y = 0.5f;
    camera.Orthographic = true;
    camera.OrthographicSize = options.Span / 2;
    camera.GetTransform().SetEuler({55, 0, 0});
    // Stands 200 back along its own line of sight from the point (0, 3, 0). The view is
    // orthographic, so the distance doesn't change the scale.
    camera.GetTransform().SetPosition(camera.GetTransform().Forward() * -200.0f + Vec3(0, 3, 0));
    GameObject& source = stage.CreateChild(name);
    source.GetTransform().SetEuler({0, 90, 0});
    source.AddComponent<ParticleSystem>(name, true);

    std::vector<Picture> pictures;
    float now = 0;
    // The clock runs on from one column to the next, so the effect plays through once. With 6
    // columns and 3.5 seconds the first picture is due at 3.5 * (1/7)^1.5, about 0.19 s, and the
    // last at about 2.78 s, before the effect has run out.
    for (int column = 1; column <= options.Columns; ++column) {
        // Closer together at the start, where most happens.
        for (const float due = seconds * std::pow(float(column) / float(options.Columns + 1), 1.5f); now < due;
             now += 1 / 60.0f)
            Runtime::Instance().Frame(1 / 60.0f);
        Picture screen = Display::Instance().Capture();
        // Keeps the last Cell rows, the half that the camera draws to. With a cell of 256, 65536
        // of the 131072 pixels stay, and the height is set to match.
        screen.Pixels.erase(screen.Pixels.begin(), screen.Pixels.end() - options.Cell * options.Cell);
        screen.Size.y = options.Cell;
        pictures.push_back(std::move(screen));
    }
    fmt::print("{:4.2f} s {}\n", seconds, name);
    // Hidden so that it doesn't show in the pictures of the next effect.
    stage.SetActive(false);
    return pictures;
}

void Run(std::span<const std::string> arguments) {
    Options options;
    std::size_t next = 1;
    // Options come in pairs after the output file. An option with no value after it ends the loop
    // and then fails the check for "models" or "effects".
    for (; next + 1 < arguments.size() && arguments[next].starts_with("--"); next += 2) {
        const std::string &option = arguments[next], &value = arguments[next + 1];
        if (option == "--cell")
            options.Cell = std::clamp(std::stoi(value), 16, 2048);
        else if (option == "--columns")
            options.Columns = std::max(std::stoi(value), 1);
        else if (option == "--pitch")
            options.Pitch = std::stof(value);
        else if (option == "--yaw")
            options.Yaw = std::stof(value);
        else if (option == "--span")
            options.Span = std::stof(value);
        else if (option == "--ground")
            options.Ground = Swatch::Parse(value).Base;
        else
            Fail("{}", Usage);
    }
    if (next + 2 > arguments.size() || (arguments[next] != "models" && arguments[next] != "effects"))
        Fail("{}", Usage);

    // Declared before the runtime, so it is destroyed after it, and the runtime's data folder
    // exists for as long as the runtime does.
    const TempFolder folder;
    const Runtime runtime({.DataFolder = folder.Path, .WindowSize{options.Cell, 2 * options.Cell}});
    std::vector<Picture> cells;
    if (arguments[next] == "models")
        for (const std::string& name : Expand(arguments.subspan(next + 1), Model::Names()))
            cells.push_back(PictureOfModel(name, options));
    else
        for (const std::string& name :
             Expand(arguments.subspan(next + 1), RenderLibrary::Instance().EffectRecipes().Names()))
            std::ranges::move(PicturesOfEffect(name, options), std::back_inserter(cells));

    // There is at least one cell, because Expand gives at least one name per pattern, so the
    // division below is never by zero. The rows round up: 8 cells in 6 columns take (8 + 5) / 6 =
    // 2.
    const int count = int(cells.size()), columns = std::min(options.Columns, count);
    Picture sheet(IVec2(columns, (count + columns - 1) / columns) * options.Cell, Rgba8::From(options.Ground));
    for (int i = 0; i < count; ++i)
        sheet.Paste(cells[i], IVec2(i % columns, i / columns) * options.Cell);
    sheet.SavePng(arguments[0]);
}

} // namespace

int main(int argc, char** argv) {
    try {
        Run(std::vector<std::string>(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
