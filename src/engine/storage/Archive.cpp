/*
 * Moves values between C++ fields and a JSON document, in either direction through the same calls.
 * Read parses the whole text and Write starts from an empty document; both then visit the root
 * slot, whose function calls back into the archive. Element and Member point the shared cursor at
 * a nested value, visit it, and put cursor and path back. The path therefore names the place of a
 * value that is refused.
 */
#include "engine/storage/Archive.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace QuorvexGames::Engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr int MaxDepth = 64; ///< The library copies nested values by recursion.
constexpr const char* TypeMember = "$type";

/// Runs `action` when the scope ends.
template <class Action>
struct AtExit {
    Action Run;
    // Runs during unwinding as well, so the action must not throw.
    ~AtExit() { Run(); }
};

/// The deepest nesting of arrays and objects, outside strings and comments. A look ahead rather than a callback of the
/// parser, which walks the open values whenever one closes and so takes the square of a long list's length.
int NestingOf(std::string_view text) {
    int depth = 0, deepest = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
        case '"':
            // An escaped character is skipped with its backslash, so an escaped quote does not end
            // the string.
            for (++at; at < text.size() && text[at] != '"'; ++at)
                at += text[at] == '\\';
            break;
        case '/':
            if (text.substr(at, 2) == "//")
                at = std::min(text.find('\n', at), text.size());
            else if (text.substr(at, 2) == "/*")
                at = std::min(text.find("*/", at + 2), text.size()) + 1;
            break;
        case '[':
        case '{': deepest = std::max(deepest, ++depth); break;
        case ']':
        // A stray closing bracket takes the depth below zero; the parser refuses such a text at
        // that point, whatever follows.
        case '}': --depth; break;
        default: break;
        }
    }
    // For [{"a": [1]}] this is 3.
    return deepest;
}

/// The library ends its input at a NUL byte, which no JSON text holds: whatever follows one would pass unread.
bool HasNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

Json ParseJson(std::string_view text, std::string_view source, Reading rules) {
    try {
        if (HasNul(text))
            throw std::runtime_error("a NUL byte, and what follows it, is no JSON");
        if (NestingOf(text) > MaxDepth)
            throw std::runtime_error("nested too deeply");
        return Json::parse(text, nullptr, true, rules == Reading::Config);
    } catch (const std::exception& error) {
        throw RecordError(fmt::format("{}: {}", source, error.what()));
    }
}

const Enumerator* FindEnumerator(std::span<const Enumerator> names, std::string_view name) {
    const auto found = std::ranges::find(names, name, &Enumerator::Name);
    return found == names.end() ? nullptr : &*found;
}

} // namespace

std::string EnumName(std::span<const Enumerator> enumerators, std::int64_t value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::Value);
    return found == enumerators.end() ? std::to_string(value) : found->Name;
}

struct Archive::State {
    Json* Cursor;
    std::optional<Reading> Rules; ///< None while writing.
    std::string_view Source;
    std::string Path;
};

void Archive::Read(std::string_view text, std::string_view source, Reading rules, Slot root) {
    // A syntax error is refused before any field changes; after a refusal further on, the archive
    // undoes nothing that was already read.
    Json document = ParseJson(text, source, rules);
    State state{&document, rules, source};
    Archive(state).Visit(root);
}

std::string Archive::Write(JsonForm form, Slot root) {
    Json document;
    State state{&document};
    Archive(state).Visit(root);
    // Bytes that are not valid UTF-8 are replaced in the output, where the library's default would
    // throw.
    return document.dump(form == JsonForm::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

bool Archive::IsJson(std::string_view text) {
    return !HasNul(text) && Json::accept(text);
}

void Archive::Visit(Slot value) {
    try {
        value.Move(*this, value.Target);
    } catch (const RecordError&) {
        // It names its place already, so it passes through unchanged. Any other exception gets its
        // location below, while the path still stands at the failing value.
        throw;
    } catch (const std::exception& error) {
        Refuse(error.what());
    }
}

bool Archive::IsReading() const {
    return _state.Rules.has_value();
}

Archive::Kind Archive::Peek() const {
    switch (_state.Cursor->type()) {
    case Json::value_t::boolean: return Kind::Bool;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return Kind::Integer;
    case Json::value_t::number_float: return Kind::Real;
    case Json::value_t::string: return Kind::Text;
    case Json::value_t::array: return Kind::List;
    case Json::value_t::object: return Kind::Object;
    default: return Kind::Null;
    }
}

std::string Archive::Location() const {
    return _state.Path.empty() ? std::string(_state.Source) : fmt::format("{}: {}", _state.Source, _state.Path);
}

void Archive::Refuse(std::string_view reason) const {
    throw RecordError(fmt::format("{}: {}", Location(), reason));
}

void Archive::Bool(bool& value) {
    if (!IsReading())
        *_state.Cursor = value;
    else if (Peek() == Kind::Bool)
        value = _state.Cursor->get<bool>();
    else
        Refuse("expected true or false");
}

void Archive::Signed(std::int64_t& value, std::int64_t min, std::int64_t max) {
    Json& json = *_state.Cursor;
    if (!IsReading()) {
        json = value;
        return;
    }
    // The parser stores whole numbers without a minus sign as unsigned and negative ones as
    // signed, so each bound is checked against one kind only: min must not be above 0, nor max
    // below it. From -128 to 127, 300 fails on max and -200 on min; 1.0 is stored as a real number
    // and refused.
    const bool fits = json.is_number_unsigned() ? json.get<std::uint64_t>() <= std::uint64_t(max)
                                                : json.is_number_integer() && json.get<std::int64_t>() >= min;
    if (!fits)
        Refuse(fmt::format("expected a whole number from {} to {}", min, max));
    value = json.get<std::int64_t>();
}

void Archive::Unsigned(std::uint64_t& value, std::uint64_t max) {
    Json& json = *_state.Cursor;
    if (!IsReading())
        json = value;
    else if (json.is_number_unsigned() && json.get<std::uint64_t>() <= max)
        value = json.get<std::uint64_t>();
    else
        Refuse(fmt::format("expected a whole number from 0 to {}", max));
}

void Archive::Real(double& value) {
    // JSON has no infinity or NaN: the library would write null, which this method refuses when
    // reading.
    if (!IsReading())
        *_state.Cursor = std::isfinite(value) ? value : 0.0;
    else if (_state.Cursor->is_number())
        value = _state.Cursor->get<double>();
    else
        Refuse("expected a number");
}

void Archive::Real(float& value) {
    double wide = 0;
    if (!IsReading()) {
        // By way of its shortest text, so that 0.1f is not written as 0.10000000149011612.
        char text[32];
        std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
        return Real(wide);
    }
    Real(wide);
    // A finite double may still exceed a float: 1e39 is refused, and the field keeps its value.
    if (!std::isfinite(float(wide)))
        Refuse("the number is too large");
    value = float(wide);
}

void Archive::Text(std::string& value) {
    if (!IsReading())
        *_state.Cursor = value;
    else if (Peek() == Kind::Text)
        value = _state.Cursor->get<std::string>();
    else
        Refuse("expected a text");
}

void Archive::Enum(std::int64_t& value, std::span<const Enumerator> names, std::int64_t min, std::int64_t max) {
    // A number is checked by its range alone, so one that no enumerator names is accepted.
    if (!IsReading() || Peek() != Kind::Text)
        return Signed(value, min, max);
    const auto& name = _state.Cursor->get_ref<const std::string&>();
    const Enumerator* found = FindEnumerator(names, name);
    if (!found)
        Refuse(fmt::format("there is no value \"{}\"", name));
    value = found->Value;
}

std::size_t Archive::BeginList(std::size_t size) {
    // Filled with nulls to the full length at once, because Element only fills places that exist.
    if (!IsReading())
        *_state.Cursor = Json::array_t(size);
    else if (Peek() != Kind::List)
        Refuse("expected a list");
    return _state.Cursor->size();
}

void Archive::Element(std::size_t index, Slot value) {
    // Taken before the cursor moves, and run when the visit throws too.
    const AtExit leave{[this, list = _state.Cursor, length = _state.Path.size()] {
        _state.Cursor = list;
        _state.Path.resize(length);
    }};
    _state.Cursor = &_state.Cursor->at(index);
    fmt::format_to(std::back_inserter(_state.Path), "[{}]", index);
    Visit(value);
}

std::vector<std::string> Archive::BeginMap() {
    std::vector<std::string> keys;
    if (!IsReading()) {
        // Choice may have put its member here already, and a fresh object would lose it. A map
        // without members still becomes {} rather than null.
        if (Peek() != Kind::Object)
            *_state.Cursor = Json::object();
        return keys;
    }
    if (Peek() != Kind::Object)
        Refuse("expected an object");
    for (const auto& member : _state.Cursor->items())
        keys.push_back(member.key());
    return keys;
}

void Archive::Member(const std::string& key, Slot value) {
    const AtExit leave{[this, object = _state.Cursor, length = _state.Path.size()] {
        _state.Cursor = object;
        _state.Path.resize(length);
    }};
    // A missing key is created as null, which writing relies on; when reading, Record passes keys
    // from BeginMap. Adding a member can move the others in the library's ordered objects, so no
    // pointer to one is kept beyond its visit.
    _state.Cursor = &(*_state.Cursor)[key];
    _state.Path.append(_state.Path.empty() ? "" : ".").append(key);
    Visit(value);
}

std::int64_t Archive::KeyNumber(std::string_view key, std::span<const Enumerator> names) const {
    if (const Enumerator* found = FindEnumerator(names, key))
        return found->Value;
    int number = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), number);
    // The key must be a number to its last character and fit an int: -3 is taken, 12x is refused.
    if (error != std::errc() || end != key.end())
        Refuse(fmt::format("there is no key \"{}\"", key));
    return number;
}

void Archive::Record(std::span<const Field> fields, std::span<const FormerName> formerNames) {
    // When writing, BeginMap answers no keys and this loop does nothing.
    for (const std::string& key : BeginMap()) {
        // A former name only serves to find the field: the value is fetched, and an error located,
        // under the key that the file has.
        const auto former = std::ranges::find(formerNames, key, &FormerName::Member);
        const std::string_view name = former == formerNames.end() ? key.c_str() : former->Field;
        if (const auto field = std::ranges::find(fields, name, &Field::Name); field != fields.end())
            Member(key, field->Value);
        else if (_state.Rules == Reading::Config)
            Refuse(fmt::format("there is no member \"{}\"", key));
    }
    if (!IsReading())
        for (const Field& field : fields)
            Member(field.Name, field.Value);
}

std::size_t Archive::Choice(std::span<const std::string> choices, std::size_t index) {
    Json& json = *_state.Cursor;
    if (!IsReading()) {
        json[TypeMember] = choices[index];
        return index;
    }
    // A value that is no object contains no member either, and is left for BeginMap to refuse.
    if (!json.contains(TypeMember))
        return index;
    const Json type = json[TypeMember];
    // Taken out so that Record, under the Config rules, does not refuse it as an unknown member; a
    // second call would find none.
    json.erase(TypeMember);
    // A type that is not a text equals none of the choices, and is refused as well.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (type == choices[i])
            return i;
    Refuse(fmt::format("\"{}\" is not one of {}", TypeMember, fmt::join(choices, ", ")));
}

} // namespace QuorvexGames::Engine
