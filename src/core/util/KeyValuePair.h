#pragma once

#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

/// One row of an authored table.
template <class Key, class Value>
struct KeyValuePair {
    Key _key{};
    Value _value{};

    RECORD(KeyValuePair, (), _key, _value)
};

/// A state of an item view, with what shows in that state.
template <class Key, class Value>
using StatePreset = KeyValuePair<Key, Value>;

} // namespace QuorvexGames::Valdrune
