/*
 * Flattens an effect recipe, with the recipes it uses, into one list of emitters whose lengths are
 * scaled and colours looked up. The walk goes depth first, handing palette and scale down, and
 * adds to a single result.
 */
#include "engine/render/effects/ParticleEffect.h"

#include "engine/render/recipe/RenderLibrary.h"

namespace QuorvexGames::Engine {

namespace {

constexpr int DeepestUse = 16;

void Gather(ParticleEffect& effect, std::string_view name, Palette colors, float scale, int depth) {
    // Stops a circle of recipes, which would otherwise recurse without end; a chain that goes
    // deeper is refused as well.
    if (depth > DeepestUse)
        Fail("\"{}\" uses itself", name);
    const EffectRecipe& recipe = RenderLibrary::Instance().EffectRecipes().Get(name);
    // Colours handed down by the user are kept. The palette is a copy, so additions reach the used
    // effects but not the caller.
    for (const auto& [color, text] : recipe.Palette)
        if (!colors.Find(color))
            colors[color] = Swatch::Parse(text, colors);
    scale *= recipe.Scale;
    for (const std::string& used : recipe.Use)
        Gather(effect, used, colors, scale, depth + 1);

    effect.Loops |= recipe.Loop;
    // The used effects have already set theirs, so an outer order wins unless it is 0.
    if (recipe.Order != 0)
        effect.Order = recipe.Order;
    // Copied, so the library's recipe stays unscaled for the next build.
    for (Emitter emitter : recipe.Emitters) {
        emitter.At *= scale;
        emitter.Gravity *= scale;
        for (Interval* length : {&emitter.Radius, &emitter.Speed, &emitter.Size})
            *length = {length->From * scale, length->To * scale};
        for (const std::string& text : emitter.Colors)
            emitter.Tints.push_back(Swatch::Parse(text, colors).Shaded());
        effect.Seconds = std::max(effect.Seconds, emitter.Delay + emitter.Duration);
        effect.Emitters.push_back(std::move(emitter));
    }
}

} // namespace

void Emitter::Validate() const {
    // Sampling reads the last key, and drawing divides age by life, so neither an empty list nor a
    // life of 0 may get through.
    if (Grow.empty() || Colors.empty())
        Fail("Grow and Colors need a value each");
    if (std::min(Life.From, Life.To) <= 0)
        Fail("a particle's life must be above 0");
}

ParticleEffect ParticleEffect::Build(std::string_view name) {
    const std::string& file = RenderLibrary::Instance().EffectRecipes().FileOf(name);
    ParticleEffect effect;
    try {
        Gather(effect, name, {}, 1, 0);
    } catch (const std::runtime_error& error) {
        Fail("{}: {}: {}", file, name, error.what());
    }
    return effect;
}

} // namespace QuorvexGames::Engine
