/*
 * Moves colours, rotations, curves and easings between memory and an `Archive`, in short forms.
 * `Serialize` in the header tries these overloads before its general branches for enums, records
 * and lists. The same function serves both directions: `IsReading` tells which, and input that
 * does not fit goes to `Refuse`, on which the code relies not to return.
 */
#include "engine/storage/Serialize.h"

#include <fmt/format.h>

#include <charconv>

namespace QuorvexGames::Engine {

ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

namespace {

// Clamping first keeps the result to two hex digits: 0.2 gives 51, written "33", and 1.7 gives
// 255.
int ToByte(float channel) {
    return RoundToInt(Clamp01(channel) * 255);
}

Curve NamedCurve(Archive& archive) {
    std::string name;
    archive.Text(name);
    if (name == "Linear")
        return Curve::Linear();
    if (name == "EaseInOut")
        return Curve::EaseInOut();
    if (name == "Overshoot")
        return Curve::Overshoot();
    archive.Refuse(fmt::format("there is no curve \"{}\"", name));
}

} // namespace

void Detail::SerializeValue(Archive& archive, Color& color) {
    std::string text;
    if (!archive.IsReading()) {
        text = fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.R), ToByte(color.G), ToByte(color.B));
        if (color.A < 1)
            text += fmt::format("{:02X}", ToByte(color.A));
        return archive.Text(text);
    }
    archive.Text(text);
    // An opaque colour is written without its alpha, so the short form gets it back here.
    if (text.size() == 7)
        text += "FF";
    std::uint32_t rgba = 0;
    // The length is tested before any indexing, and the end pointer shows that all eight digits
    // were read. "#FFC53180" leaves 0xFFC531 for the colour and 0x80, or 128/255, for alpha.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], rgba, 16).ptr != &text[9])
        archive.Refuse("expected a colour such as \"#FFC531\" or \"#FFC53180\"");
    color = Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

void Detail::SerializeValue(Archive& archive, Quat& rotation) {
    Vec3 degrees = ToEuler(rotation);
    Serialize(archive, degrees);
    if (archive.IsReading())
        rotation = FromEuler(degrees);
}

void Detail::SerializeValue(Archive& archive, Curve& curve) {
    std::vector<std::vector<float>> rows;
    if (!archive.IsReading()) {
        for (const Curve::Key& key : curve.Keys)
            rows.push_back({key.Time, key.Value, key.InTangent, key.OutTangent});
        return Serialize(archive, rows);
    }
    if (archive.Peek() == Archive::Kind::Text) {
        curve = NamedCurve(archive);
        return;
    }
    Serialize(archive, rows);
    curve.Keys.clear();
    for (std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 4)
            archive.Refuse("a key is [time, value] or [time, value, in slope, out slope]");
        // The row's length is already checked, so `row[0]` exists. Equal times are refused too.
        if (!curve.Keys.empty() && row[0] <= curve.Keys.back().Time)
            archive.Refuse("the keys' times must rise");
        // Missing slopes become 0: [0.5, 1] is stored as {0.5, 1, 0, 0}.
        row.resize(4);
        curve.Keys.push_back({row[0], row[1], row[2], row[3]});
    }
}

void Detail::SerializeValue(Archive& archive, Ease& ease) {
    auto number = std::int64_t(ease);
    archive.Enum(number, Enumerators<Ease>(), 0, std::numeric_limits<int>::max());
    ease = Ease(number);
}

} // namespace QuorvexGames::Engine
