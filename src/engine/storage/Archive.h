#pragma once

#include "engine/storage/EnumNames.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace QuorvexGames::Engine {

/// A text that is no JSON, or does not fit the record read from it. The message names the file and the field.
class RecordError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// By both rules a member that is missing leaves its field as the constructor made it. A null is a value like any
/// other: only an optional, which writes it when empty, reads it, and a field that its record names as one that may be
/// null takes it as missing; any other field refuses it.
enum class Reading {
    Save,   ///< Unknown members are passed over, so that other versions' files load.
    Config, ///< Unknown members are refused; comments are allowed.
};

enum class JsonForm { Compact, Indented };

/// A cursor in a JSON document that is being read or written; each call moves one value, in that direction. It is no
/// template, so that the JSON library is compiled once. Records use it through Serialize.h.
class Archive {
public:
    /// A value of any type, with the function that moves it.
    struct Slot {
        void* Target;
        void (*Move)(Archive&, void*);
    };

    struct Field {
        const char* Name;
        Slot Value;
    };

    enum class Kind { Null, Bool, Integer, Real, Text, List, Object };

    /// `source` names the text in errors.
    static void Read(std::string_view text, std::string_view source, Reading rules, Slot root);
    static std::string Write(JsonForm form, Slot root);
    /// Whether the text is one whole JSON document, of whatever shape.
    static bool IsJson(std::string_view text);

    bool IsReading() const;
    /// While reading: what stands at the cursor, and where that is ("file: a.b[2]").
    Kind Peek() const;
    std::string Location() const;
    [[noreturn]] void Refuse(std::string_view reason) const;

    void Bool(bool& value);
    void Signed(std::int64_t& value, std::int64_t min, std::int64_t max);
    void Unsigned(std::uint64_t& value, std::uint64_t max);
    void Real(double& value);
    void Real(float& value);
    void Text(std::string& value);
    /// Written as its number; read from a number or a name.
    void Enum(std::int64_t& value, std::span<const Enumerator> names, std::int64_t min, std::int64_t max);

    /// Answers the length of the list at the cursor, which is `size` when writing.
    std::size_t BeginList(std::size_t size);
    void Element(std::size_t index, Slot value);

    /// Answers the keys of the object at the cursor, which are none when writing.
    std::vector<std::string> BeginMap();
    void Member(const std::string& key, Slot value);
    /// The number that a map key names or spells.
    std::int64_t KeyNumber(std::string_view key, std::span<const Enumerator> names) const;

    /// A null member of a field named in `nullable` is passed over, as a missing one is.
    void Record(std::span<const Field> fields, std::span<const FormerName> formerNames,
                std::span<const char* const> nullable = {});
    /// The member "$type", by which an object chooses among `choices`. Writes `index`, or answers the one read;
    /// without the member that is `index` too.
    std::size_t Choice(std::span<const std::string> choices, std::size_t index);

private:
    struct State;

    explicit Archive(State& state) : _state(state) {}
    void Visit(Slot value);

    State& _state;
};

} // namespace QuorvexGames::Engine
