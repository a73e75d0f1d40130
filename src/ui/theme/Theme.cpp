/*
 * Builds the interface's pictures as SVG text and derives their shades from one base colour. Each
 * shape function fills a local `Drawing`, whose elements are painted in the order they were added,
 * so later ones cover earlier ones. `Sliced` or `Plain` then turns the collected text into a
 * sprite. Depth comes from stacking: an ink silhouette first, then a darker or lighter box, then a
 * face inset so that a strip of the layer below stays visible.
 */
#include "ui/theme/Theme.h"

#include "engine/render/Picture.h"
#include "engine/text/Markup.h"

namespace QuorvexGames::Valdrune::Theme {

namespace {

constexpr float Line = 5; ///< The width of an outline.

// Leaves the alpha out, so fills, strokes and gradient stops each write an opacity beside it.
std::string Hex(Color color) {
    const Rgba8 bytes = Rgba8::From(color);
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.R, bytes.G, bytes.B);
}

/// Collects the elements of a vector picture, whose y runs down.
class Drawing {
public:
    struct Stop {
        int Percent;
        Color Tone;
    };

    /// The attributes that fill a shape.
    struct Paint {
        std::string Attributes;

        Paint(Color color) : Attributes(fmt::format(R"(fill="{}" fill-opacity="{:.3f}")", Hex(color), color.A)) {}
        explicit Paint(std::string attributes) : Attributes(std::move(attributes)) {}
    };

    explicit Drawing(Vec2 size) : _size(size) {}

    // Percentages are relative to the painted shape, so the same stops fit a box of any height.
    Paint Downwards(std::initializer_list<Stop> stops) {
        return Gradient("linearGradient", R"(x1="0%" y1="0%" x2="0%" y2="100%")", stops);
    }
    // Measured in the picture's own coordinates, not the shape's, so `center` has to match where
    // the shape is drawn.
    Paint Outwards(Vec2 center, float radius, std::initializer_list<Stop> stops) {
        const auto where = fmt::format(R"(gradientUnits="userSpaceOnUse" cx="{0}" cy="{1}" fx="{0}" fy="{1}" r="{2}")",
                                       center.x, center.y, radius);
        return Gradient("radialGradient", where, stops);
    }
    // SVG centres a stroke on its path: half of `width` falls outside the shape, and callers must
    // leave room for it.
    static Paint Stroke(Color color, float width) {
        return Paint(
            fmt::format(R"(fill="none" stroke="{}" stroke-opacity="{:.3f}" stroke-width="{}" stroke-linejoin="round")",
                        Hex(color), color.A, width));
    }

    /// A rounded rectangle within the picture's edges.
    void Box(Insets in, float radius, const Paint& paint) {
        const Vec2 size = _size - Vec2(in.Left + in.Right, in.Top + in.Bottom);
        // The radius is capped at half of the shorter side, or SVG would limit each axis by itself
        // and make the corners oval. The face of `PillShape` is 64 by 55, so its radius of 28
        // becomes 27.5.
        Add(fmt::format(R"(rect x="{}" y="{}" width="{}" height="{}" rx="{}")", in.Left, in.Top, size.x, size.y,
                        std::min({radius, size.x / 2, size.y / 2})),
            paint);
    }
    void Circle(Vec2 center, float radius, const Paint& paint) {
        Add(fmt::format(R"(circle cx="{}" cy="{}" r="{}")", center.x, center.y, radius), paint);
    }
    void Path(std::string_view data, const Paint& paint) { Add(fmt::format(R"(path d="{}")", data), paint); }

    Sprite Sliced(Insets border) const { return Sprite::FromSvg(_elements, _size, border); }
    Sprite Plain(float maxResolution = 16) const { return Sprite::FromSvg(_elements, _size, {}, maxResolution); }

private:
    void Add(std::string_view shape, const Paint& paint) {
        _elements += fmt::format("<{} {}/>", shape, paint.Attributes);
    }

    // Writes the definition at once and returns a paint that refers to it by id. As an argument of
    // `Box` it is evaluated first, so the definition precedes its shape. The paint is of use only
    // in the same drawing, since the ids start again at g1 in each.
    Paint Gradient(std::string_view kind, std::string_view where, std::initializer_list<Stop> stops) {
        _elements += fmt::format(R"(<defs><{} id="g{}" {}>)", kind, ++_gradients, where);
        for (const auto& [percent, tone] : stops)
            _elements += fmt::format(R"(<stop offset="{}%" stop-color="{}" stop-opacity="{:.3f}"/>)", percent,
                                     Hex(tone), tone.A);
        _elements += fmt::format("</{}></defs>", kind);
        return Paint(fmt::format("fill=\"url(#g{})\"", _gradients));
    }

    Vec2 _size;
    std::string _elements;
    int _gradients = 0;
};

constexpr Color Shine(float alpha) {
    return Color::White().WithAlpha(alpha);
}

/// Richer, and at least bright enough to glow.
Color Vivid(Color color) {
    const Color rich = Darker(color, 0.22f);
    // A peak of 0.48 gives a gain of 1.5 and ends at 0.72; a peak above that is left as it is. One
    // gain for all three channels keeps the hue.
    const float gain = std::max(1.0f, 0.72f / std::max({rich.R, rich.G, rich.B, 0.01f}));
    return {rich.R * gain, rich.G * gain, rich.B * gain};
}

/// The dark edge of a solid thing, and the shadow under it.
void Silhouette(Drawing& drawing, float radius, float shadow) {
    // Both boxes are equally high, but the shadow sits `shadow` lower, so only its bottom strip
    // shows from under the ink.
    drawing.Box({0, shadow, 0, 0}, radius, Ink.WithAlpha(0.35f));
    drawing.Box({0, 0, 0, shadow}, radius, Ink);
}

} // namespace

Color Lighter(Color color, float amount) {
    // The power lifts dark channels more than bright ones, and the mix then moves all towards 1.
    // With `amount` 1, a channel of 0.25 becomes about 0.57 and then 0.72, while 1 stays 1. With 0
    // nothing changes.
    const auto lift = [amount](float value) { return Lerp(std::pow(value, 1 - 0.6f * amount), 1, 0.35f * amount); };
    return {lift(color.R), lift(color.G), lift(color.B), color.A};
}

Color Darker(Color color, float amount) {
    // Channels are taken relative to the brightest, so the weaker ones sink faster and the colour
    // gains saturation. With `amount` 0.5, channels of 0.8 and 0.4 become about 0.52 and 0.15. The
    // floor of 0.01 prevents a division by zero for black.
    const float peak = std::max({color.R, color.G, color.B, 0.01f});
    const auto sink = [=](float value) {
        return std::pow(value / peak, 1 + 1.6f * amount) * peak * (1 - 0.7f * amount);
    };
    return {sink(color.R), sink(color.G), sink(color.B), color.A};
}

Color OutlineOn(Color color) {
    return Lerp(Darker(color, 0.9f), Ink, 0.2f);
}

std::string Amount(const Sprite& icon, std::string_view amount) {
    // The no-break space keeps the icon and its number on one line.
    return fmt::format("{}\u00A0{}", Markup::Icon(icon.Name), amount);
}

Sprite Rounded(float radius) {
    // Borders of `radius` on both sides leave 8 units in the middle to stretch: 64 less twice 28
    // for the default corner.
    Drawing drawing(Vec2(2 * radius + 8));
    drawing.Box({}, radius, Color::White());
    return drawing.Sliced(Insets::All(radius));
}

Sprite RoundedOutline(float radius, float width) {
    Drawing drawing(Vec2(2 * radius + 16));
    // Inset by half the stroke, so that its outer edge meets the picture's edge with the full
    // radius: for 28 and 6 the path is inset by 3 with a radius of 25. `radius` must be at least
    // half of `width`.
    drawing.Box(Insets::All(width / 2), radius - width / 2, Drawing::Stroke(Color::White(), width));
    return drawing.Sliced(Insets::All(radius + 4));
}

Sprite ButtonShape(Color color) {
    constexpr float Shadow = 4, Lip = Line + ButtonLip;
    Drawing drawing({112, 140});
    Silhouette(drawing, Corner + 2, Shadow);
    // This layer ends 9 above the bottom and the face ends 19 above it, so 10 units show as the
    // lip. Together with the 4 of shadow they make up `ButtonLip`.
    drawing.Box({Line, Line, Line, Line + Shadow}, Corner - 3, Darker(color, 0.42f));
    drawing.Box({Line, Line, Line, Lip}, Corner - 3,
                drawing.Downwards({{0, Lighter(color, 0.9f)}, {40, color}, {100, Lighter(color, 0.15f)}}));
    // Leaves a rim of the layer below: 5 at the top, 2 at the sides and 3 at the bottom.
    drawing.Box({Line + 2, Line + 5, Line + 2, Lip + 3}, Corner - 6,
                drawing.Downwards({{0, Lighter(color, 0.3f)}, {45, color}, {100, Darker(color, 0.1f)}}));
    drawing.Box({Line + 8, Line + 9, Line + 8, 74}, Corner - 12,
                drawing.Downwards({{0, Shine(0.2f)}, {100, Shine(0.07f)}}));
    // The glint lies within the top left 40 by 36, which slicing does not stretch. Keep it inside
    // if the borders change.
    drawing.Path("M16 29 Q15 17 28 15 Q36 15 33 20 Q25 21 22 29 Q18 34 16 29Z", Shine(0.8f));
    return drawing.Sliced({40, 36, 40, 48});
}

Sprite PanelShape(Color color) {
    constexpr float Shadow = 6;
    Drawing drawing({96, 128});
    Silhouette(drawing, Corner + 4, Shadow);
    drawing.Box({Line, Line, Line, Line + Shadow}, Corner,
                drawing.Downwards({{30, Lighter(color, 0.35f)}, {70, Darker(color, 0.35f)}}));
    // Starts 4 below the rim and ends 8 above its end, which leaves a light edge on top and a
    // thicker dark one beneath.
    drawing.Box({Line, Line + 4, Line, Line + Shadow + 8}, Corner,
                drawing.Downwards({{15, Lighter(color, 0.06f)}, {85, Darker(color, 0.12f)}}));
    return drawing.Sliced({40, 40, 40, 52});
}

Sprite WellShape(Color color) {
    Drawing drawing({80, 80});
    // Only the lowest 4 units of this stay visible, as a lit lower edge. The dark box then shows
    // for 8 units at the top, like a shadow cast into the hollow.
    drawing.Box({}, Corner, Shine(0.14f));
    drawing.Box({0, 0, 0, 4}, Corner, Darker(color, 0.45f));
    drawing.Box({2, 8, 2, 4}, Corner - 2, Lighter(color, 0.03f));
    return drawing.Sliced({32, 36, 32, 36});
}

Sprite CardShape(Color color) {
    constexpr float Shadow = 6, Edge = Line + 5;
    Drawing drawing({200, 220});
    Silhouette(drawing, Corner + 4, Shadow);
    drawing.Box({Line, Line, Line, Line + Shadow}, Corner,
                drawing.Downwards({{10, Lighter(color, 0.75f)}, {90, Darker(color, 0.42f)}}));
    drawing.Box({Edge, Edge, Edge, Edge + Shadow + 3}, Corner - 5,
                drawing.Downwards({{0, color}, {100, Darker(color, 0.3f)}}));
    // The glow fades to nothing at its radius of 84, which ends inside the face, so no edge of the
    // circle is seen.
    const Color glow = Lighter(color, 1);
    drawing.Circle(
        {100, 98}, 84,
        drawing.Outwards({100, 98}, 84,
                         {{0, glow.WithAlpha(0.6f)}, {55, glow.WithAlpha(0.25f)}, {100, glow.WithAlpha(0)}}));
    return drawing.Sliced({36, 36, 36, 44});
}

Sprite PillShape(Color color) {
    Drawing drawing({72, 68});
    drawing.Box({}, 32, Ink);
    drawing.Box(Insets::All(4), 28, Darker(color, 0.3f));
    drawing.Box({4, 4, 4, 9}, 28, drawing.Downwards({{0, Lighter(color, 0.35f)}, {70, color}}));
    return drawing.Sliced(Insets::All(32));
}

Sprite BarShape(Color color) {
    Drawing drawing({48, 44});
    drawing.Box({}, 16, drawing.Downwards({{0, Lighter(color, 0.35f)}, {55, color}, {100, Darker(color, 0.25f)}}));
    drawing.Box({10, 5, 10, 29}, 5, Shine(0.4f));
    // Just 2 units at the top and bottom are fixed, so the gloss and the rounding scale with the
    // bar's height.
    return drawing.Sliced({18, 2, 18, 2});
}

Sprite RibbonShape(Color color) {
    Drawing drawing({280, 150});
    for (const auto* tail : {"M6 40 H96 V140 H6 L32 90Z", "M274 40 H184 V140 H274 L248 90Z"}) {
        // Twice the line width, because the fill drawn next covers the inner half of the stroke.
        drawing.Path(tail, Drawing::Stroke(Ink, 2 * Line));
        drawing.Path(tail, drawing.Downwards({{0, Darker(color, 0.22f)}, {100, Darker(color, 0.42f)}}));
    }
    // The folds are drawn before the body, which ends at 124 and hides their upper part.
    drawing.Path("M60 116 H96 V140Z M220 116 H184 V140Z", Darker(color, 0.85f));
    drawing.Box({52, 0, 52, 26}, 22, Ink);
    drawing.Box({57, Line, 57, 31}, 17, drawing.Downwards({{20, Lighter(color, 0.85f)}, {80, Darker(color, 0.35f)}}));
    drawing.Box({57, 10, 57, 40}, 17, drawing.Downwards({{0, Lighter(color, 0.25f)}, {100, Darker(color, 0.08f)}}));
    // The tails reach 96 in from either side, so borders of 104 keep them from being stretched.
    return drawing.Sliced({104, 2, 104, 2});
}

Sprite BackdropShape(Color color) {
    Drawing drawing({1080, 2160});
    const Color top = Vivid(color);
    drawing.Box({}, 0, drawing.Outwards({540, 420}, 1800, {{0, top}, {50, Lerp(top, Ground, 0.68f)}, {100, Ground}}));
    std::string plates; // Hexagons that dwindle towards the middle.
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 9; ++column) {
            // Odd rows shift by half a column, and 117 is about 135 times 0.866, so the centres
            // form an even triangular grid.
            const Vec2 center(float(column) * 135 + float(row % 2) * 67.5f, float(row) * 117);
            // The radius is about 67 in the first row and 3.5 at row 9, near the middle. `w`, half
            // a hexagon's width, stays below half the column spacing, so neighbours do not touch.
            const float r = 70 * std::pow(std::abs(center.y - 1080) / 1150, 0.8f), w = r * 0.866f;
            // Runs clockwise from the top point. The minus signs are part of the text, so the
            // lengths must not be negative.
            plates += fmt::format("M{:.0f} {:.0f}l{:.1f} {:.1f}v{:.1f}l-{:.1f} {:.1f}l-{:.1f} -{:.1f}v-{:.1f}z",
                                  center.x, center.y - r, w, r / 2, r, w, r / 2, w, r / 2, r);
        }
    drawing.Path(plates, Lighter(top, 0.6f).WithAlpha(0.06f));
    return drawing.Plain(0.25f); // Soft enough to be painted coarsely, which is quick.
}

Sprite KnobShape(Color color) {
    Drawing drawing({100, 100});
    drawing.Circle({50, 50}, 49, Ink);
    drawing.Circle({50, 50}, 43, Lerp(Darker(color, 0.4f), Plain, 0.25f));
    // Raised by 4 and smaller by 4, it touches the lower disc's top and leaves 8 units of it
    // showing at the bottom.
    drawing.Circle({50, 46}, 39, drawing.Downwards({{0, Lighter(color, 0.7f)}, {100, Lerp(color, Plain, 0.15f)}}));
    return drawing.Plain();
}

Sprite Disc() {
    Drawing drawing({128, 128});
    drawing.Circle({64, 64}, 63, Color::White());
    return drawing.Plain();
}

Sprite Ring(float width) {
    Drawing drawing({128, 128});
    // The outer edge stays at 63 for every width. With 0.12 the inner edge is at about 47.9; at
    // 0.5 the hole closes.
    drawing.Circle({64, 64}, 63 - 63 * width, Drawing::Stroke(Color::White(), 126 * width));
    return drawing.Plain();
}

Sprite GlowShape() {
    Drawing drawing({128, 128});
    drawing.Circle(
        {64, 64}, 64,
        drawing.Outwards({64, 64}, 63, {{0, Shine(1)}, {35, Shine(0.55f)}, {70, Shine(0.14f)}, {100, Shine(0)}}));
    return drawing.Plain(1);
}

Sprite RaysShape() {
    constexpr int Beams = 12;
    Drawing drawing({400, 400});
    std::string beams;
    for (int i = 0; i < Beams; ++i) {
        // Directions lie in the x and z plane, which serves as the picture's x and y, around its
        // centre at 200. Each beam fills 15 of its 30 degrees.
        const Vec3 from = YawDirection(360.0f * float(i) / Beams) * 200.0f + 200.0f;
        const Vec3 to = YawDirection(360.0f * (float(i) + 0.5f) / Beams) * 200.0f + 200.0f;
        beams += fmt::format("M200 200L{:.1f} {:.1f}L{:.1f} {:.1f}Z", from.x, from.z, to.x, to.z);
    }
    drawing.Circle({200, 200}, 150,
                   drawing.Outwards({200, 200}, 150, {{0, Shine(0.8f)}, {50, Shine(0.25f)}, {100, Shine(0)}}));
    // Clear at 196, just before the beams end, so their straight ends are not seen.
    drawing.Path(beams, drawing.Outwards({200, 200}, 196, {{15, Shine(0.7f)}, {100, Shine(0)}}));
    return drawing.Plain(1);
}

Sprite SparkleShape() {
    Drawing drawing({64, 64});
    drawing.Path("M32 1 Q35 29 63 32 Q35 35 32 63 Q29 35 1 32 Q29 29 32 1Z", Color::White());
    return drawing.Plain();
}

Sprite FadeShape() {
    // Narrow, because the alpha changes only from top to bottom.
    Drawing drawing({8, 128});
    drawing.Box({}, 0, drawing.Downwards({{0, Shine(1)}, {100, Shine(0)}}));
    return drawing.Plain(1);
}

} // namespace QuorvexGames::Valdrune::Theme
