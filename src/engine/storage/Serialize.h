#pragma once

#include "engine/base/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/storage/Archive.h"
#include "engine/tween/Ease.h"

#include <boost/mp11/algorithm.hpp>

#include <limits>
#include <optional>
#include <variant>

// Moves records to and from JSON. Include it only in the .cpp files that load or save.
//
// Vectors are lists of numbers, a rotation is its three Euler angles, a colour is "#RRGGBB" or "#RRGGBBAA", and a curve
// is "Linear", "EaseInOut", "Overshoot" or a list of [time, value] or [time, value, in slope, out slope].
//
// Three kinds of class join in without `RECORD`:
// - one with `static T Named(std::string_view)` and a field `Name` is that name, or "" for the default value;
// - one with `static T Parse(std::string_view)` and `ToString()` is that text;
// - one with `void Serialize(Archive&)` moves itself.
// Whatever these throw is reported with the file and the field.
namespace QuorvexGames::Engine {

template <class T>
void Serialize(Archive& archive, T& value);

template <class T>
Archive::Slot SlotOf(T& value) {
    return {&value, [](Archive& archive, void* target) { Serialize(archive, *static_cast<T*>(target)); }};
}

namespace Detail {

void SerializeValue(Archive& archive, Color& color);
void SerializeValue(Archive& archive, Quat& rotation);
void SerializeValue(Archive& archive, Curve& curve);
void SerializeValue(Archive& archive, Ease& ease);

template <class T, template <class...> class Family>
constexpr bool IsA = false;
template <template <class...> class Family, class... Args>
constexpr bool IsA<Family<Args...>, Family> = true;

template <class T, class... Each, template <class...> class List>
void SerializeFields(Archive& archive, T& record, List<Each...>) {
    const std::array<Archive::Field, sizeof...(Each)> fields{{{Each::name, SlotOf(record.*Each::pointer)}...}};
    std::span<const FormerName> formerNames;
    if constexpr (requires { T::FormerNames; })
        formerNames = T::FormerNames;
    std::span<const char* const> mayBeNull;
    if constexpr (requires { T::MayBeNull; })
        mayBeNull = T::MayBeNull;
    archive.Record(fields, formerNames, mayBeNull);
    if constexpr (requires { record.Validate(); })
        if (archive.IsReading())
            record.Validate();
}

template <class T>
void SerializeList(Archive& archive, T& list) {
    const std::size_t size = archive.BeginList(std::size(list));
    if constexpr (requires { list.clear(); }) {
        if (archive.IsReading())
            list = T(size);
    } else if (size != std::size(list)) {
        archive.Refuse("expected a list of " + std::to_string(std::size(list)));
    }
    for (std::size_t i = 0; i < size; ++i) {
        if constexpr (std::is_same_v<T, std::vector<bool>>) {
            bool flag = list[i];
            archive.Element(i, SlotOf(flag));
            list[i] = flag;
        } else {
            archive.Element(i, SlotOf(list[i]));
        }
    }
}

template <class T>
void SerializeMap(Archive& archive, T& map) {
    using Key = typename T::key_type;
    const std::vector<std::string> keys = archive.BeginMap();
    if (archive.IsReading()) {
        map.clear();
        for (const std::string& key : keys) {
            if constexpr (std::is_same_v<Key, std::string>)
                archive.Member(key, SlotOf(map[key]));
            else
                archive.Member(key, SlotOf(map[Key(archive.KeyNumber(key, Enumerators<Key>()))]));
        }
        return;
    }
    for (auto& [key, value] : map) {
        if constexpr (std::is_same_v<Key, std::string>)
            archive.Member(key, SlotOf(value));
        else
            archive.Member(EnumName(key), SlotOf(value));
    }
}

template <class T>
bool Holds(Archive::Kind kind) {
    using enum Archive::Kind;
    if constexpr (std::is_same_v<T, bool>)
        return kind == Bool;
    else if constexpr (std::is_integral_v<T>)
        return kind == Integer;
    else if constexpr (std::is_floating_point_v<T>)
        return kind == Real || kind == Integer;
    else
        return kind == Text;
}

/// Records are told apart by their "$type"; of plain values, the first that fits is read.
template <class... Each>
void SerializeVariant(Archive& archive, std::variant<Each...>& variant) {
    constexpr bool ofRecords = (boost::describe::has_describe_members<Each>::value && ...);
    std::size_t index = variant.index();
    if constexpr (ofRecords) {
        index = archive.Choice(std::array{TypeName(typeid(Each))...}, index);
    } else if (archive.IsReading()) {
        const std::array fits{Holds<Each>(archive.Peek())...};
        index = std::ranges::find(fits, true) - fits.begin();
        if (index == fits.size())
            archive.Refuse("expected a plain value");
    }
    boost::mp11::mp_with_index<sizeof...(Each)>(index, [&](auto i) {
        Serialize(archive, archive.IsReading() ? variant.template emplace<i>() : std::get<i>(variant));
    });
}

} // namespace Detail

template <class T>
void Serialize(Archive& archive, T& value) {
    using namespace boost::describe;
    if constexpr (std::is_same_v<T, bool>) {
        archive.Bool(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        archive.Real(value);
    } else if constexpr (std::is_unsigned_v<T>) {
        std::uint64_t number = value;
        archive.Unsigned(number, std::numeric_limits<T>::max());
        value = T(number);
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t number = value;
        archive.Signed(number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        value = T(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        archive.Text(value);
    } else if constexpr (requires { Detail::SerializeValue(archive, value); }) {
        Detail::SerializeValue(archive, value);
    } else if constexpr (std::is_enum_v<T>) {
        using Limits = std::numeric_limits<std::underlying_type_t<T>>;
        auto number = std::int64_t(value);
        archive.Enum(number, Enumerators<T>(), Limits::min(), Limits::max());
        value = T(number);
    } else if constexpr (requires { value.Serialize(archive); }) {
        value.Serialize(archive);
    } else if constexpr (has_describe_members<T>::value) {
        Detail::SerializeFields(archive, value, describe_members<T, mod_any_access | mod_inherited>());
    } else if constexpr (requires { T::Named(value.Name); }) {
        std::string name(value.Name);
        archive.Text(name);
        if (archive.IsReading())
            value = name.empty() ? T() : T::Named(name);
    } else if constexpr (requires { T::Parse(value.ToString()); }) {
        std::string text = archive.IsReading() ? "" : value.ToString();
        archive.Text(text);
        if (archive.IsReading())
            value = T::Parse(text);
    } else if constexpr (Detail::IsA<T, std::optional>) {
        // An empty one is written as null.
        if (archive.IsReading() && archive.Peek() == Archive::Kind::Null)
            return value.reset();
        if (archive.IsReading())
            value.emplace();
        if (value)
            Serialize(archive, *value);
    } else if constexpr (Detail::IsA<T, std::unique_ptr> || Detail::IsA<T, std::shared_ptr>) {
        // Read as never null, since their owners hold none.
        if (archive.IsReading())
            value = std::make_unique<typename T::element_type>();
        if (value)
            Serialize(archive, *value);
    } else if constexpr (Detail::IsA<T, std::variant>) {
        Detail::SerializeVariant(archive, value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        Detail::SerializeMap(archive, value);
    } else if constexpr (requires { std::size(value); }) {
        Detail::SerializeList(archive, value);
    } else if constexpr (requires { value[T::length() - 1]; }) {
        std::array<typename T::value_type, T::length()> parts;
        for (int i = 0; i < T::length(); ++i)
            parts[i] = value[i];
        Detail::SerializeList(archive, parts);
        for (int i = 0; i < T::length(); ++i)
            value[i] = parts[i];
    } else {
        static_assert(false, "this type needs a RECORD line");
    }
}

template <class T>
std::string ToJson(const T& value, JsonForm form = JsonForm::Compact) {
    return Archive::Write(form, SlotOf(const_cast<T&>(value)));
}

/// Reads into `value`, which is left half read when this throws `RecordError`.
template <class T>
void FromJson(T& value, std::string_view text, std::string_view source, Reading rules = Reading::Save) {
    Archive::Read(text, source, rules, SlotOf(value));
}

/// A fresh copy of the record in a file under assets/, such as "models/crate.json". Throws `RecordError`.
template <class T>
T LoadRecord(std::string_view file) {
    T value{};
    FromJson(value, Assets::Read(file), file, Reading::Config);
    return value;
}

} // namespace QuorvexGames::Engine
