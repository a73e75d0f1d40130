#pragma once

#include "engine/base/Random.h"
#include "engine/storage/EnumNames.h"

namespace QuorvexGames::Valdrune::RandomExtensions {

/// From x to y, both included.
inline float GetValueFromRange(Vec2 range) {
    return Random::Range(range.x, range.y);
}

/// The default value for an empty list.
template <class List>
typename List::value_type GetRandom(const List& list) {
    return list.empty() ? typename List::value_type{} : Random::Pick(list);
}

template <class List>
void Shuffle(List& list) {
    const int count = int(std::size(list));
    for (int i = 0; i < count - 1; ++i)
        std::swap(list[i], list[Random::Range(i, count)]);
}

/// One of the values that `ENUM_NAMES` lists.
template <class Enum>
Enum GetRandomEnum() {
    const auto values = Enumerators<Enum>();
    return Enum(values[Random::Range(0, int(values.size()))].Value);
}

} // namespace QuorvexGames::Valdrune::RandomExtensions
