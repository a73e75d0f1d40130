/*
 * Converts a list of named values to and from a JSON object. `Serialize` walks the members and
 * `MoveValue` handles each value, coming back to `Serialize` for nested objects.
 */
#include "platform/analytics/EventParameters.h"

#include "engine/storage/Serialize.h"

namespace QuorvexGames::Platform {
namespace {

// Picks the type that the next value is read into; kinds not named here are read as text.
ParameterValue EmptyOf(Archive::Kind kind) {
    switch (kind) {
    case Archive::Kind::Integer: return std::int64_t();
    case Archive::Kind::Real: return double();
    case Archive::Kind::Object: return EventParameters();
    case Archive::Kind::Null: return {};
    default: return std::string();
    }
}

void MoveValue(Archive& archive, void* target) {
    ParameterValue& value = *static_cast<ParameterValue*>(target);
    // The type has to be set before the visit, which reads into whatever the variant holds at that
    // moment.
    if (archive.IsReading())
        value = EmptyOf(archive.Peek());
    std::visit(
        [&]<class T>(T& held) {
            if constexpr (!std::is_same_v<T, std::monostate>)
                Engine::Serialize(archive, held);
        },
        value);
}

} // namespace

void EventParameters::Serialize(Archive& archive) {
    const std::vector<std::string> keys = archive.BeginMap();
    if (archive.IsReading()) {
        clear();
        for (const std::string& key : keys)
            push_back({key});
    }
    // Empty values are left out when writing: an empty `a` and a `b` of 1 give {"b":1}.
    for (EventParameter& parameter : *this)
        if (archive.IsReading() || !std::holds_alternative<std::monostate>(parameter.Value))
            archive.Member(parameter.Key, {&parameter.Value, MoveValue});
}

std::string JsonOf(const ParameterValue& value) {
    // The cast holds because `MoveValue` assigns to the value only when reading.
    return Archive::Write(JsonForm::Compact, {const_cast<ParameterValue*>(&value), MoveValue});
}

} // namespace QuorvexGames::Platform
