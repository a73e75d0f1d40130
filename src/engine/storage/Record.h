#pragma once

#include "engine/Forward.h"

#include <boost/describe.hpp>

/// Inside a class: names the fields that files hold (52 at most, private ones too), in their order in the file. The
/// fields of the bases in brackets come first.
///
///     RECORD(Timer, (), _left, _duration)
///     RECORD(Cooldown, (Timer), _id)
///
/// A field is a number, a bool, a string, an enumeration, a vector, colour or curve, another record, an optional,
/// list, array, map or variant of those, an `Asset<T>`, or a type that stands for a text (see Serialize.h).
///
/// A record may have `void Validate()`, which runs once it has been read and refuses it by throwing,
/// `static constexpr FormerName FormerNames[]`, and public `static constexpr const char* MayBeNull[]`, the fields whose
/// null in a file is no damage but reads as a missing member. This header is all that declaring one needs; only the
/// code that loads or saves it includes Serialize.h.
#define RECORD(Type, Bases, ...) BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())

/// After an enumeration, in its namespace: gives its values their names in configuration files and for `EnumName`.
#define ENUM_NAMES(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

namespace QuorvexGames::Engine {

/// An older member name that is still read into a field.
struct FormerName {
    const char* Field;
    const char* Member;
};

} // namespace QuorvexGames::Engine
