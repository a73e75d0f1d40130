#pragma once

#include "engine/storage/Record.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace QuorvexGames::Engine {

struct Enumerator {
    const char* Name;
    std::int64_t Value;
};

namespace Detail {
template <template <class...> class List, class... Each>
std::span<const Enumerator> EnumeratorTable(List<Each...>) {
    static constexpr std::array<Enumerator, sizeof...(Each)> table{{{Each::name, std::int64_t(Each::value)}...}};
    return table;
}
} // namespace Detail

/// The values that `ENUM_NAMES` lists, in its order; none for an enumeration without names.
template <class E>
std::span<const Enumerator> Enumerators() {
    if constexpr (boost::describe::has_describe_enumerators<E>::value)
        return Detail::EnumeratorTable(boost::describe::describe_enumerators<E>());
    else
        return {};
}

/// The name of a value, or its number when it has none.
std::string EnumName(std::span<const Enumerator> enumerators, std::int64_t value);

template <class E>
std::string EnumName(E value) {
    return EnumName(Enumerators<E>(), std::int64_t(value));
}

} // namespace QuorvexGames::Engine
